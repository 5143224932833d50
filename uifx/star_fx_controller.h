#pragma once

#include <cstdint>
#include <vector>

#include "engine/component.h"

// The result screen's star reveal: `ea` stars appear one by one, `delay` seconds apart.
class starFxController : public engine::Component {
 public:
  static inline engine::Ref<starFxController> myStarFxController;

  std::vector<engine::Ref<engine::SceneObject>> starFX;
  std::int32_t ea = 0;
  std::int32_t currentEa = 0;
  float delay = 0;
  float currentDelay = 0;
  bool isEnd = false;
  std::int32_t idStar = 0;

  void onCreated() override;
  void onStart() override;
  void onFrame() override;
  void Reset();
};
