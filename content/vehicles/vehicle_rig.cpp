/*
 * Builds the scene objects of a vehicle's axles, wheels and centre frame, and writes them into the
 * SuspensionOffroadCar held by RigBuild. buildAxle makes a chain in which the left axle carries
 * the middle one and the middle one the right, puts a hub on each end, and has buildWheel hang the
 * visible parts there. The wheel colliders, upper absorbers and first arms go under the root
 * instead, so they do not move with the beam. buildCenter adds the frame rails and the body shell.
 * The steps share the rim material, and leave beam and centre pointers in RigBuild.
 */
#include "content/vehicles/vehicle_rig.h"

#include <cmath>
#include <string>

#include "content/vehicles/vehicle_look.h"
#include "content/visuals.h"
#include "engine/mesh.h"
#include "engine/wheel_collider.h"
#include "gameplay/vehicle/rig_constants.h"

namespace content {

using engine::angleAxis;
using engine::kForward;
using engine::kIdentity;
using engine::kRight;
using engine::kUp;
using engine::Quat;
using engine::SceneObject;
using engine::Vec3;

namespace {
const engine::Color kSpring{0.95f, 0.75f, 0.1f, 1};
const char* const kAxleNames[3] = {"Front", "Rear", "RearRear"};
// By wheel slot.
const char* const kWheelNames[6] = {"WheelFL", "WheelFR", "WheelRL",
                                    "WheelRR", "WheelML", "WheelMR"};
// Turns a cylinder (along y) to lie along z.
const Quat kAlongZ = angleAxis(90, kRight);

// Points into the rig's own named fields for one axle, so buildAxle can fill whichever axle it was
// given with the same code.
struct AxleSlots {
  engine::Ref<SceneObject>* left;
  engine::Ref<SceneObject>* middle;
  engine::Ref<SceneObject>* right;
  Vec3* leftDef;
  Vec3* middleDef;
};

// An axle other than 0 or 1 is taken as the third one, so the caller must keep the index within 0
// to 2.
AxleSlots slotsOf(OtherOffroadElements& e, int axle) {
  if (axle == 0)
    return {&e.FrontLeftAxle, &e.FrontMiddleAxle, &e.FrontRightAxle, &e.FrontLeftAxleDefPos,
            &e.FrontMiddleAxleDefPos};
  if (axle == 1)
    return {&e.RearLeftAxle, &e.RearMiddleAxle, &e.RearRightAxle, &e.RearLeftAxleDefPos,
            &e.RearMiddleAxleDefPos};
  return {&e.RearRearLeftAxle, &e.RearRearMiddleAxle, &e.RearRearRightAxle,
          &e.RearRearLeftAxleDefPos, &e.RearRearMiddleAxleDefPos};
}

float zeroWidthTrack(const VehicleSpec& s) {
  return s.track - 2 * s.suspensionWidth;
}

void buildAbsorber(RigBuild& b, OffroadWheel& w, SceneObject& hub, const std::string& name,
                   float side, float z) {
  const VehicleSpec& s = b.sheet;
  SceneObject& down = hub.createChild(name + "AbsorberDown");
  // The lower half hangs on the hub and follows the axle, while the upper half hangs on the root
  // and stays with the body. The -side factor shifts the lower mount inboard on both sides.
  down.transform().setLocalPosition({-side * 0.15f, 0.08f, 0});
  visual(down, "Tube", Primitive::Cylinder, {0, 0, 0.12f}, {0.07f, 0.12f, 0.07f}, kRigDark,
         kAlongZ);
  SceneObject& up = b.root.createChild(name + "AbsorberUp");
  // With the default spec the right wheel gets x = 0.75 - 0.15 + 0.05 = 0.65, and the left one the
  // mirror image.
  w.AbsorberUpDefPos = {side * (zeroWidthTrack(s) / 2 - 0.15f + s.absorbersOffset),
                        restWheelY(s) + 0.6f, z};
  visual(up, "Tube", Primitive::Cylinder, {0, 0, 0.15f}, {0.09f, 0.15f, 0.09f}, kRigMetal, kAlongZ);
  SceneObject& spring = up.createChild(name + "Spring");
  spring.transform().setLocalPosition({0, 0, 0.05f});
  constexpr float kHalf = rig::kSpringModelLength / 2;
  // The coil uses half the model length both as offset and as y scale, so it starts at the spring
  // object's origin. Scaling that object along z then stretches the coil away from its mount.
  visual(spring, "Coil", Primitive::Cylinder, {0, 0, kHalf}, {0.16f, kHalf, 0.16f}, kSpring,
         kAlongZ);
  w.AbsorberUp = up;
  w.AbsorberDown = down;
  w.Spring = spring;
}

void buildArms(RigBuild& b, OffroadWheel& w, SceneObject& hub, const std::string& name, float side,
               float z, int axle) {
  // The body-side arm starts 0.7 m from the axle: behind the front axle, but ahead of the rear and
  // third ones.
  const float towardsMiddle = axle == 0 ? -0.7f : 0.7f;
  SceneObject& arm1 = b.root.createChild(name + "Arm1");
  arm1.transform().setLocalPosition({side * 0.3f, restWheelY(b.sheet), z + towardsMiddle});
  visual(arm1, "Link", Primitive::Box, {0, 0, 0.35f}, {0.06f, 0.06f, 0.7f}, kRigDark);
  SceneObject& arm2 = hub.createChild(name + "Arm2");
  arm2.transform().setLocalPosition({-side * 0.12f, -0.1f, 0});
  visual(arm2, "Link", Primitive::Box, {0, 0, 0.1f}, {0.06f, 0.06f, 0.2f}, kRigDark);
  w.Arm1 = arm1;
  w.Arm2 = arm2;
}

void buildRunningGear(RigBuild& b, OffroadWheel& w, SceneObject& carrier, const std::string& name,
                      float side) {
  // Joints turn about their own z, which lies along the axle (+x of the body).
  SceneObject& disc = carrier.createChild(name + "BrakeDisc");
  disc.transform().setLocalRotation(angleAxis(90, kUp));
  // The offset is along the joint's z, which is the body's x, so -side puts the disc inboard of
  // either wheel.
  visual(disc, "Disc", Primitive::Cylinder, {0, 0, -side * 0.1f}, {0.5f, 0.02f, 0.5f}, kRigMetal,
         kAlongZ);
  SceneObject& joint = carrier.createChild(name + "WheelJoint");
  joint.transform().setLocalRotation(angleAxis(90, kUp));
  SceneObject& wheel = joint.createChild(name + "Wheel");
  // buildCenter makes the same check, so whichever step runs first creates the material and the
  // order of the two does not matter.
  if (!b.rims) b.rims = rimPaint(b.sheet);
  dressWheel(wheel, b.sheet, b.rims, side < 0);
  w.SteeringJoint1 = disc;
  w.SteeringJoint2 = joint;
  w.Wheel = wheel;
}

void buildPhysicsWheel(RigBuild& b, OffroadWheel& w, std::size_t slot, float side, float z) {
  const VehicleSpec& s = b.sheet;
  SceneObject& object = b.root.createChild(kWheelNames[slot]);
  // The stored position leaves out the suspension width, and the object is placed with it. By
  // default 0.75 + 0.1 gives 0.85 m, half the track. Adding the width to the stored value as well
  // would count it twice.
  w.WheelColliderDefPos = {side * zeroWidthTrack(s) / 2, s.mountHeight, z};
  object.transform().setLocalPosition(w.WheelColliderDefPos + Vec3(side * s.suspensionWidth, 0, 0));
  auto& wheel = object.addComponent<engine::WheelCollider>();
  wheel.mass = s.wheelMass;
  wheel.suspensionDistance = s.suspensionDistance;
  wheel.spring = s.spring;
  wheel.damper = s.damper;
  wheel.forwardFriction.peakValue = s.forwardGrip;
  // Sliding grip is a fraction of the peak, so a change of grip in the spec moves both together.
  wheel.forwardFriction.slideValue = 0.75f * s.forwardGrip;
  wheel.sidewaysFriction.peakValue = s.sidewaysGrip;
  wheel.sidewaysFriction.slideValue = 0.8f * s.sidewaysGrip;
  wheel.setRadius(s.wheelRadius());
  w.wheelCollider = wheel;
}

void buildWheel(RigBuild& b, std::size_t slot, SceneObject& hub, float side, float z, int axle) {
  OffroadWheel& w = b.rig.Wheels[slot];
  const std::string name = kWheelNames[slot];
  SceneObject* carrier = &hub;
  // Only front wheels get a knuckle. Disc and wheel hang on it and turn with it, while absorber
  // and arms are attached to the hub or root and stay out of the steering.
  if (axle == 0) {
    SceneObject& knuckle = hub.createChild(name + "Knuckle");
    visual(knuckle, "Body", Primitive::Box, {0, 0, 0}, {0.12f, 0.25f, 0.12f}, kRigDark);
    w.Knuckle = knuckle;
    carrier = &knuckle;
  }
  buildRunningGear(b, w, *carrier, name, side);
  buildAbsorber(b, w, hub, name, side, z);
  buildArms(b, w, hub, name, side, z, axle);
  buildPhysicsWheel(b, w, slot, side, z);
}
}  // namespace

// With the default wheel base and gap the three axles sit at 1.3, -1.3 and -2.6.
float axleZ(const VehicleSpec& sheet, int axle) {
  if (axle == 0) return sheet.wheelBase / 2;
  if (axle == 1) return -sheet.wheelBase / 2;
  return -sheet.wheelBase / 2 - sheet.thirdAxleGap;
}

float restWheelY(const VehicleSpec& sheet) {
  // Each wheel carries an equal share of the weight, and the spring gives way by load over
  // stiffness. The default spec has 1500 * 9.81 / 4 = 3679 N per wheel and sags 0.105 m, so the
  // wheel rests at 0.1 - (0.3 - 0.105) = -0.095. The sag is capped at the full travel, which keeps
  // the wheel from rising above its mount.
  const float perWheel = sheet.mass * 9.81f / static_cast<float>(2 * sheet.axles);
  const float sag = std::min(perWheel / sheet.spring, sheet.suspensionDistance);
  return sheet.mountHeight - (sheet.suspensionDistance - sag);
}

void buildAxle(RigBuild& b, int axle) {
  const VehicleSpec& s = b.sheet;
  const std::string prefix = kAxleNames[axle];
  const float t0 = zeroWidthTrack(s);
  const float z = axleZ(s, axle);
  AxleSlots slots = slotsOf(b.rig.otherElements, axle);
  // The beam's forward axis runs across to the right wheel.
  const Quat beamRotation = engine::lookRotation(kRight, axle == 0 ? -kForward : kUp);
  SceneObject& left = b.root.createChild(prefix + "LeftAxle");
  *slots.leftDef = {-t0 / 2, restWheelY(s), z};
  left.transform().setLocalPosition(*slots.leftDef);
  left.transform().setLocalRotation(beamRotation);
  visual(left, "Tube", Primitive::Cylinder, {0, 0, t0 / 2}, {0.1f, s.track / 2, 0.1f}, kRigMetal,
         kAlongZ);
  visual(left, "Differential", Primitive::Sphere, {0, 0, t0 / 2}, {0.3f, 0.3f, 0.3f}, kRigMetal);
  SceneObject& middle = left.createChild(prefix + "MiddleAxle");
  *slots.middleDef = {0, 0, t0};
  const Quat middleRotation = angleAxis(-90, kUp);
  middle.transform().setLocalRotation(middleRotation);
  SceneObject& right = middle.createChild(prefix + "RightAxle");
  *slots.left = left;
  *slots.middle = middle;
  *slots.right = right;
  b.beams[axle] = &left;
  b.beamRotations[axle] = beamRotation;
  // Hubs undo the beam's own turn, so wheel parts sit square to the body.
  SceneObject& leftHub = left.createChild(prefix + "LeftHub");
  leftHub.transform().setLocalRotation(glm::inverse(beamRotation));
  SceneObject& rightHub = right.createChild(prefix + "RightHub");
  // The right hub sits below two turned parents, so it must undo their product in parent-to-child
  // order.
  rightHub.transform().setLocalRotation(glm::inverse(beamRotation * middleRotation));
  // Slots go in left and right pairs, two per axle. The third axle therefore uses the WheelML and
  // WheelMR names although its beam parts are called RearRear.
  const auto leftSlot = static_cast<std::size_t>(kFrontLeft + 2 * axle);
  buildWheel(b, leftSlot, leftHub, -1.0f, z, axle);
  buildWheel(b, leftSlot + 1, rightHub, 1.0f, z, axle);
}

void buildCenter(RigBuild& b) {
  OtherOffroadElements& e = b.rig.otherElements;
  const VehicleSpec& s = b.sheet;
  SceneObject& middle = b.root.createChild("CenterMiddle");
  e.CenterDefPos = {0, s.mountHeight + 0.2f, 0};
  middle.transform().setLocalPosition(e.CenterDefPos);
  // The rails span all axles plus 1.2 m: 3.8 m for the default two axles, 5.1 m with the third.
  const float railLength = s.wheelBase + (s.axles == 3 ? s.thirdAxleGap : 0.0f) + 1.2f;
  SceneObject& left = middle.createChild("CenterLeft");
  visual(left, "Rail", Primitive::Box, {-0.35f, 0, 0}, {0.08f, 0.12f, railLength}, kRigDark);
  SceneObject& right = middle.createChild("CenterRight");
  visual(right, "Rail", Primitive::Box, {0.35f, 0, 0}, {0.08f, 0.12f, railLength}, kRigDark);
  if (!b.rims) b.rims = rimPaint(s);
  e.CenterMiddle = middle;
  e.CenterLeft = left;
  e.CenterRight = right;
  b.rig.CarBody = buildBodyShell(middle, s, e.CenterDefPos, b.rims);
  b.centerMiddle = &middle;
}

}  // namespace content
