#pragma once

#include <string>

#include "engine/component.h"

namespace engine {

class Scene;

// The store's notice to the player (a damaged file, progress that cannot be saved), as a banner
// across the top of the screen over every scene for `kSeconds`, or until pressed. It lives in
// the scene kept across loads, so the splash and the menu both show it.
class StoreNotice : public Component {
 public:
  static constexpr float kSeconds = 12;
  void onStart() override;
};

// Puts the banner with `text` into `kept`, named "StoreNotice" (its label "StoreNoticeText").
void showStoreNotice(Scene& kept, const std::string& text);

}  // namespace engine
