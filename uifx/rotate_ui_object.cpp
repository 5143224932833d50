#include "uifx/rotate_ui_object.h"

void RotateUIObject::onFrame() {
  // A fixed step per frame, so the speed follows the frame rate on purpose.
  transform().rotate({0, 0, 1});
}
