#pragma once

#include <cstdint>
#include <vector>

#include "engine/component.h"
#include "engine/template.h"

// Chooses the star effect of the result screen: one of five star image styles, an effect of
// that style, a background effect, and the number of stars the reveal shows.
class vfxController : public engine::Component {
 public:
  std::vector<engine::Template> starFx01Templates;
  std::vector<engine::Template> starFx02Templates;
  std::vector<engine::Template> starFx03Templates;
  std::vector<engine::Template> starFx04Templates;
  std::vector<engine::Template> starFx05Templates;
  std::vector<engine::Ref<engine::SceneObject>> DesStarFxObjs;
  std::vector<engine::Template> bgFxTemplates;
  std::int32_t currentStarImage = 0;
  std::int32_t currentStarFx = 0;
  std::int32_t currentLevel = 0;
  std::int32_t currentBgFx = 0;

  void ChangedStarImage(int i);
  void ChangedStarFX(int i);
  void ChangedLevel(int i);
  void ChangedBgFx(int i);
  void PlayStarFX();

 private:
  const std::vector<engine::Template>* starList() const;
};
