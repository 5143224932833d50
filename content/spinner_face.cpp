#include "content/spinner_face.h"

#include "engine/scene_object.h"
#include "engine/ui.h"
#include "uifx/rotate_ui_object.h"

void SpinnerFace::onFrame() {
  auto* spinner = object().component<RotateUIObject>();
  if (auto* face = object().component<engine::Image>())
    face->setEnabled(spinner && spinner->enabled());
}
