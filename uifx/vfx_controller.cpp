/*
 * Stores a changed style, effect, level or background, then rebuilds the display from all four
 * choices: old effects are destroyed, a background and a star effect are placed, and the star
 * count goes to the reveal controller.
 */
#include "uifx/vfx_controller.h"

#include "engine/log.h"
#include "engine/scenes.h"
#include "uifx/star_fx_controller.h"

namespace {
const engine::Template* entry(const std::vector<engine::Template>& list, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
  return &list[static_cast<std::size_t>(index)];
}
}  // namespace

void vfxController::ChangedStarImage(int i) {
  currentStarImage = i;
  PlayStarFX();
}
void vfxController::ChangedStarFX(int i) {
  currentStarFx = i;
  PlayStarFX();
}
void vfxController::ChangedLevel(int i) {
  currentLevel = i;
  PlayStarFX();
}
void vfxController::ChangedBgFx(int i) {
  currentBgFx = i;
  PlayStarFX();
}

const std::vector<engine::Template>* vfxController::starList() const {
  switch (currentStarImage) {
    case 0:
      return &starFx01Templates;
    case 1:
      return &starFx02Templates;
    case 2:
      return &starFx03Templates;
    case 3:
      return &starFx04Templates;
    case 4:
      return &starFx05Templates;
    default:
      // PlayStarFX stops on null after the background, so no star effect is placed and the count
      // is not passed on.
      return nullptr;
  }
}

void vfxController::PlayStarFX() {
  DesStarFxObjs.clear();
  // Old effects are gathered before the new copies are placed, so this call cannot remove its own.
  for (engine::SceneObject* effect : engine::findAllWithTag("Effects")) {
    DesStarFxObjs.emplace_back(effect);
    engine::destroy(*effect);
  }
  // 0 means no background, so the list's first entry is never placed.
  if (currentBgFx != 0) {
    if (const engine::Template* bg = entry(bgFxTemplates, currentBgFx))
      engine::placeCopy(*bg);
    else
      engine::Log::warning("No background effect number " + std::to_string(currentBgFx));
  }
  const std::vector<engine::Template>* list = starList();
  if (!list) return;
  if (const engine::Template* star = entry(*list, currentStarFx))
    engine::placeCopy(*star);
  else
    engine::Log::warning("No star effect number " + std::to_string(currentStarFx));
  // Hands over the count without a Reset, so a finished reveal stays as it is until restarted.
  if (starFxController::myStarFxController) starFxController::myStarFxController->ea = currentLevel;
}
