/*
 * Copies the enabled state of its object's RotateUIObject onto each direct child every frame, a
 * missing spinner counting as stopped.
 */
#include "content/spinner_face.h"

#include "engine/scene_object.h"
#include "engine/ui.h"
#include "uifx/rotate_ui_object.h"

void SpinnerFace::onFrame() {
  auto* spinner = object().component<RotateUIObject>();
  const bool turning = spinner && spinner->enabled();
  for (std::size_t i = 0; i < object().childCount(); ++i)
    if (object().child(i).activeSelf() != turning) object().child(i).setActive(turning);
}
