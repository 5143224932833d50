#pragma once

#include <functional>
#include <string>

#include "engine/math.h"
#include "engine/ref.h"
#include "engine/scene_object.h"
#include "engine/ui.h"

namespace engine::sim {

// What a shown stand-in ad puts on the screen now.
struct AdOnScreen {
  bool rewarded = false;
  float secondsToSkip = 0;  // until its close button comes
  float secondsToEnd = 0;   // until it closes by itself (a rewarded video: until it pays)
  float secondsShown = 0;   // since it came up
  std::string pays;         // what a rewarded video pays when watched to the end
};

// The stand-in ads' look, under a canvas over the whole screen: a shown ad covers the game with
// its creative (a poster of the maker's own game with a truck driving across it), the "Ad" mark,
// a countdown and, once the skip time has passed, a close button; a rewarded video says what it
// pays. The banner is a strip with the mark, a headline and its button.
class AdCover {
 public:
  AdCover(SceneObject& root, std::function<void()> close);
  // Null hides the cover.
  void show(const AdOnScreen* ad);
  void showBanner(bool visible, Vec2 anchor);

 private:
  void buildCover(SceneObject& root, std::function<void()> close);
  void buildBanner(SceneObject& root);

  Ref<SceneObject> cover_;
  Ref<SceneObject> truck_;
  Ref<TextLabel> title_;
  Ref<TextLabel> countdown_;
  Ref<SceneObject> close_;
  Ref<SceneObject> reward_;
  Ref<TextLabel> pays_;
  Ref<SceneObject> banner_;
};

}  // namespace engine::sim
