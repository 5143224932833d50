#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/task.h"

// A platform that rises by LiftHeight and comes back down on request, one hundredth of the
// way per frame.
class Lift : public engine::Component {
 public:
  engine::Vec3 DefaultPosition{0, 0, 0};
  float LiftHeight = 0;
  bool Lifting = false;
  bool IsUp = false;
  engine::Vec3 DownPosition{0, 0, 0};
  engine::Vec3 UpPosition{0, 0, 0};

  void LiftUp();
  void LiftDown();
  void onStart() override;

 private:
  engine::Task Move(engine::Vec3 from, engine::Vec3 to);
};
