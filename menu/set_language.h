#pragma once

#include <string>
#include <vector>

#include "engine/component.h"

// The language panel: applies the stored language when created, or language 0 on the first
// launch, and applies and stores the player's choice.
class SetLanguage : public engine::Component {
 public:
  std::vector<std::string> Languages = std::vector<std::string>(16);
  std::vector<engine::Ref<engine::SceneObject>> Ticks;

  void onCreated() override;
  void ChangeLanguage(int LanguageID);

 private:
  void tick(int index);
};
