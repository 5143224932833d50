#pragma once

#include <vector>

#include "engine/ref.h"
#include "engine/scene_object.h"

// The device's back key does what the back button of the open panel or dialog does.
namespace BackKey {

// Presses the first of `buttons` (topmost first) that is shown and takes a press; false when
// none did, so the caller may treat the press as leaving the screen itself.
bool pressFirstShown(const std::vector<engine::Ref<engine::SceneObject>>& buttons);

}  // namespace BackKey
