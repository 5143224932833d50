/*
 * Counts a delay down by frame time and shows one more star at each expiry; one further expiry
 * ends the reveal. Reset, run on start and on the down arrow, hides the stars and begins again.
 */
#include "uifx/star_fx_controller.h"

#include "engine/input.h"
#include "engine/time.h"

void starFxController::onCreated() {
  myStarFxController = this;
}

void starFxController::onStart() {
  Reset();
}

void starFxController::Reset() {
  for (auto& star : starFX)
    if (star) star->setActive(false);
  currentEa = 0;
  isEnd = false;
  currentDelay = delay;
}

void starFxController::onFrame() {
  if (!isEnd) {
    currentDelay -= engine::Time::frameDuration();
    if (currentDelay <= 0) {
      // Tested before showing, so three stars take four delays and zero stars take one.
      if (currentEa == ea) {
        isEnd = true;
        currentEa = 0;
        currentDelay = delay;
      } else {
        currentDelay = delay;
        // More stars asked for than there are star objects: the extra ones have nothing to show.
        const auto index = static_cast<std::size_t>(currentEa);
        if (index < starFX.size() && starFX[index]) starFX[index]->setActive(true);
        ++currentEa;
      }
    }
  }
  if (engine::Input::keyDown(engine::Keys::kDownArrow)) Reset();
}
