/*
 * Plain data with no logic of its own: references to the running gear the wheels share, together
 * with the positions their offsets start from.
 */
#pragma once

#include "engine/math.h"
#include "engine/ref.h"
#include "engine/scene_object.h"

// The rig's shared parts: propeller shafts, steering, axle beams and centre pieces, with the
// default local positions the geometry operations offset from.
struct OtherOffroadElements {
  using Part = engine::Ref<engine::SceneObject>;
  Part FrontCardan1, FrontCardan2, FrontCardan3, FrontCardan4;
  Part RearCardan1, RearCardan2, RearCardan3, RearCardan4;
  Part RearRearCardan1, RearRearCardan2, RearRearCardan3, RearRearCardan4;
  Part SteeringWheel;
  Part SteeringRod;
  Part SteeringShaft1;
  Part SteeringShaft2;
  Part TieRod1, TieRod2, TieRod3, TieRod4;
  Part FrontLeftAxle, FrontMiddleAxle, FrontRightAxle;
  Part CenterLeft, CenterRight, CenterMiddle;
  Part RearLeftAxle, RearMiddleAxle, RearRightAxle;
  Part RearRearLeftAxle, RearRearMiddleAxle, RearRearRightAxle;
  Part Steering;
  // The defaults start at zero, so they must be filled from the parts before an offset is applied,
  // or the parts would be placed from their parent's origin. Only left and middle axle pieces have
  // one.
  engine::Vec3 FrontLeftAxleDefPos{0, 0, 0};
  engine::Vec3 FrontMiddleAxleDefPos{0, 0, 0};
  engine::Vec3 RearLeftAxleDefPos{0, 0, 0};
  engine::Vec3 RearMiddleAxleDefPos{0, 0, 0};
  engine::Vec3 RearRearLeftAxleDefPos{0, 0, 0};
  engine::Vec3 RearRearMiddleAxleDefPos{0, 0, 0};
  engine::Vec3 SteeringDefPos{0, 0, 0};
  // A single position serves the centre pieces, which have no separate defaults.
  engine::Vec3 CenterDefPos{0, 0, 0};
  engine::Vec3 SteeringWheelDefPos{0, 0, 0};
};
