/*
 * Stamps the real time when the active scene unloads, and turns the time since then into an
 * opacity falling from 1 to 0.
 */
#include "platform/desktop/scene_fade.h"

#include "engine/math.h"
#include "engine/tween.h"

namespace desktop {

void SceneFade::sceneUnloading(engine::Scene& scene) {
  if (&scene == runtime_.activeScene()) changedAt_ = runtime_.clock().realTime;
}

float SceneFade::cover() const {
  const auto t = static_cast<float>((runtime_.clock().realTime - changedAt_) / kSeconds);
  return 1 - engine::Easing::apply(engine::Easing::kOutQuad, engine::clamp01(t));
}

}  // namespace desktop
