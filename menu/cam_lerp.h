#pragma once

#include <cstdint>

#include "engine/component.h"

// The garage camera: eases from wherever it is to the chosen viewpoint, a child of `parent`.
class CamLerp : public engine::Component {
 public:
  static inline engine::Ref<CamLerp> instance;

  engine::Ref<engine::SceneObject> parent;
  float t = 0;
  float time2reach = 5.0f;
  std::int32_t num = 0;

  void onStart() override;
  void onFrame() override;
  void OnNext();
  void OnPrevious();
  engine::Transform* GetNextPosition();

 private:
  int viewpointCount() const;
};
