#pragma once

#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/texture.h"
#include "engine/ui.h"

// The star rating dialog: a satisfied player goes to the game's store page once, and the
// dialog never opens again afterwards.
class RateUs : public engine::Component {
 public:
  static inline engine::Ref<RateUs> instance;

  std::shared_ptr<engine::Sprite> star;
  std::shared_ptr<engine::Sprite> FilledStar;
  std::vector<engine::Ref<engine::Button>> Stars;
  engine::Ref<engine::SceneObject> ThanksButton;
  engine::Ref<engine::SceneObject> SubmitButton;
  engine::Ref<engine::SceneObject> MainPanel;

  void onCreated() override;
  void OpenRateUs();
  void Rate(int value);
  void Submit();
  void Thanks();
  void Close();

 private:
  void showStars(int filled);
  void offerSubmit(bool submit);
};
