/*
 * Builds the steering and the propeller shafts onto a rig whose centre part, axle beams and front
 * knuckles already exist, and records the parts in otherElements for the rig to use. The tie rods
 * and shafts are made as halves hung on the parts they join, so each half follows its own end. The
 * last shaft is added only for a third axle.
 */
#include <string>

#include "content/vehicles/vehicle_look.h"
#include "content/vehicles/vehicle_rig.h"
#include "content/visuals.h"

namespace content {

using engine::angleAxis;
using engine::kForward;
using engine::kRight;
using engine::Quat;
using engine::SceneObject;
using engine::Vec3;

namespace {
// A cylinder stands along y; a quarter turn about x lays it along z, the way the rods and shafts
// here point.
const Quat kAlongZ = angleAxis(90, kRight);

// The object's origin is the joint and the box runs forward from it, so turning the object swings
// the rod about its joint.
SceneObject& rodHalf(SceneObject& parent, const std::string& name, const Vec3& at, float length) {
  SceneObject& half = parent.createChild(name);
  half.transform().setLocalPosition(at);
  visual(half, "Rod", Primitive::Box, {0, 0, length / 2}, {0.04f, 0.04f, length}, kRigMetal);
  return half;
}

// A spinning end piece of a propeller shaft, its z along the shaft, with the shaft half it
// carries.
SceneObject& shaftEnd(SceneObject& parent, const std::string& name, const Vec3& at,
                      const Quat& worldLikeRotation, float halfLength, SceneObject*& half) {
  SceneObject& end = parent.createChild(name);
  end.transform().setLocalPosition(at);
  end.transform().setLocalRotation(worldLikeRotation);
  visual(end, "Flange", Primitive::Box, {0, 0, 0}, {0.14f, 0.14f, 0.05f}, kRigDark);
  // The half is a child of the flange, so it spins with it, and goes back to the caller through
  // the reference parameter.
  half = &end.createChild(name + "Half");
  // The cylinder is two units high, so half the length as its scale gives the full length: for a
  // halfLength of 1.0 the tube spans z 0 to 1.
  visual(*half, "Tube", Primitive::Cylinder, {0, 0, halfLength / 2}, {0.07f, halfLength / 2, 0.07f},
         kRigMetal, kAlongZ);
  return end;
}

// Local rotation under an axle beam that makes a part face `direction` in the body's space.
Quat underBeam(const RigBuild& b, int axle, const Vec3& direction) {
  // The beam's rotation times its inverse cancels, leaving just the wanted facing once the part
  // hangs under the beam.
  return glm::inverse(b.beamRotations[axle]) * engine::lookRotation(direction);
}

// An offset along the beam's own z: a track of 1.6 and a suspensionWidth of 0.3 give (1.6 - 0.6) /
// 2 = 0.5.
Vec3 differentialOn(const RigBuild& b) {
  return {0, 0.0f, (b.sheet.track - 2 * b.sheet.suspensionWidth) / 2};
}
}  // namespace

void buildSteering(RigBuild& b) {
  OtherOffroadElements& e = b.rig.otherElements;
  const VehicleSpec& s = b.sheet;
  SceneObject& steering = b.root.createChild("Steering");
  e.SteeringDefPos = {0.25f, restWheelY(s) + 0.1f, axleZ(s, 0) - 0.25f};
  visual(steering, "Box", Primitive::Box, {0, 0, 0}, {0.15f, 0.15f, 0.2f}, kRigDark);
  SceneObject& rod = steering.createChild("SteeringRod");
  visual(rod, "Arm", Primitive::Box, {0, 0, -0.1f}, {0.05f, 0.05f, 0.2f}, kRigMetal);
  SceneObject& lowerColumn = steering.createChild("SteeringShaft2");
  lowerColumn.transform().setLocalPosition({0, 0.1f, 0});
  // centerMiddle sits at CenterDefPos, so the steering wheel's place in the body has that
  // subtracted: 1.2 high with the centre at 0.8 becomes 0.4 locally.
  SceneObject& upperColumn = b.centerMiddle->createChild("SteeringShaft1");
  // The wheel sits where the body's cab puts the driver; the column rises to it from ahead.
  const Vec3 wheelAt = bodyLayoutOf(s).steeringWheel - e.CenterDefPos;
  upperColumn.transform().setLocalPosition(wheelAt + Vec3(0, -0.2f, 0.25f));
  visual(upperColumn, "Column", Primitive::Cylinder, {0, 0, 0.1f}, {0.05f, 0.1f, 0.05f}, kRigDark,
         kAlongZ);
  SceneObject& wheel = b.centerMiddle->createChild("SteeringWheel");
  e.SteeringWheelDefPos = wheelAt;
  wheel.transform().setLocalPosition(e.SteeringWheelDefPos);
  visual(wheel, "Ring", Primitive::Cylinder, {0, 0, 0}, {0.38f, 0.02f, 0.38f}, kRigDark, kAlongZ);
  wheel.createChild("LeftHandTarget").transform().setLocalPosition({-0.17f, 0, 0});
  wheel.createChild("RightHandTarget").transform().setLocalPosition({0.17f, 0, 0});
  e.Steering = steering;
  e.SteeringRod = rod;
  e.SteeringShaft1 = upperColumn;
  e.SteeringShaft2 = lowerColumn;
  e.SteeringWheel = wheel;
  // Drag link from the left knuckle to the steering rod; track rod between the knuckles.
  SceneObject& leftKnuckle = *b.rig.Wheels[kFrontLeft].Knuckle;
  SceneObject& rightKnuckle = *b.rig.Wheels[kFrontRight].Knuckle;
  e.TieRod1 = rodHalf(leftKnuckle, "TieRod1", {0.1f, 0.05f, -0.18f}, 0.4f);
  e.TieRod2 = rodHalf(rod, "TieRod2", {0, 0, -0.2f}, 0.4f);
  e.TieRod3 = rodHalf(leftKnuckle, "TieRod3", {0.1f, -0.05f, -0.18f}, 0.8f);
  e.TieRod4 = rodHalf(rightKnuckle, "TieRod4", {-0.1f, -0.05f, -0.18f}, 0.8f);
  b.steeringRod = &rod;
}

void buildShafts(RigBuild& b) {
  OtherOffroadElements& e = b.rig.otherElements;
  const VehicleSpec& s = b.sheet;
  const float y = restWheelY(s) + 0.1f;
  SceneObject* half = nullptr;
  // The distance from the shaft's body end at z 0.3 to the front axle, split in two: an axle at z
  // 1.3 gives halves of 0.5.
  const float frontHalf = (axleZ(s, 0) - 0.3f) / 2;
  e.FrontCardan4 =
      shaftEnd(b.root, "FrontCardan4", {0, y, 0.3f}, engine::kIdentity, frontHalf, half);
  e.FrontCardan2 = half;
  e.FrontCardan1 = shaftEnd(*b.beams[0], "FrontCardan1", differentialOn(b),
                            underBeam(b, 0, -kForward), frontHalf, half);
  e.FrontCardan3 = half;
  const float rearHalf = (0.1f - axleZ(s, 1)) / 2;
  e.RearCardan4 = shaftEnd(b.root, "RearCardan4", {0, y, 0.1f}, engine::lookRotation(-kForward),
                           rearHalf, half);
  e.RearCardan2 = half;
  e.RearCardan1 = shaftEnd(*b.beams[1], "RearCardan1", differentialOn(b), underBeam(b, 1, kForward),
                           rearHalf, half);
  e.RearCardan3 = half;
  // With two axles there is no third beam to hang a shaft on, so the RearRear fields are left as
  // they were.
  if (s.axles < 3) return;
  const float thirdHalf = s.thirdAxleGap / 2;
  // The 0.15 offset sets this flange apart from RearCardan1, which sits on the same beam at
  // differentialOn.
  e.RearRearCardan1 =
      shaftEnd(*b.beams[1], "RearRearCardan1", differentialOn(b) + Vec3(0.15f, 0, 0),
               underBeam(b, 1, -kForward), thirdHalf, half);
  e.RearRearCardan2 = half;
  e.RearRearCardan4 =
      shaftEnd(*b.beams[2], "RearRearCardan4", differentialOn(b) + Vec3(0.15f, 0, 0),
               underBeam(b, 2, kForward), thirdHalf, half);
  e.RearRearCardan3 = half;
}

}  // namespace content
