#pragma once

#include "platform/runtime.h"

namespace desktop {

// A new scene comes in from black: for kSeconds after a scene is replaced the screen is covered
// by black fading away (the first scene of a run shows at once).
class SceneFade : public engine::Service {
 public:
  static constexpr double kSeconds = 0.18;

  explicit SceneFade(engine::Runtime& runtime) : runtime_(runtime) {}
  void sceneUnloading(engine::Scene& scene) override;
  // The cover's opacity now, 0 once the fade is over.
  float cover() const;

 private:
  engine::Runtime& runtime_;
  double changedAt_ = -1e9;
};

}  // namespace desktop
