/*
 * Adds a fixed one-degree turn each frame, without using frame time.
 */
#include "uifx/rotate_ui_object1.h"

void RotateUIObject1::onFrame() {
  transform().rotate({0, 1, 0});
}
