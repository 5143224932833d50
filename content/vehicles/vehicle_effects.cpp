/*
 * Builds a vehicle's particle emitters and tyre tracks and links them to the rig's wheel
 * colliders. The wheel emitters start silent and are handed to WheelHitCollider and WheelSpray,
 * while the exhausts smoke from the start. Wheel indices run left then right, axle by axle, and
 * pair emitters with colliders, so the rig's wheels must be filled in before buildEffects runs.
 */
#include "content/vehicles/vehicle_effects.h"

#include <string>

#include "content/vehicles/vehicle_look.h"
#include "content/vehicles/vehicle_rig.h"
#include "engine/particles.h"
#include "gameplay/excuast.h"
#include "gameplay/tyre_tracks.h"
#include "gameplay/vehicle/wheel_scale.h"
#include "gameplay/wheel_blur.h"
#include "gameplay/wheel_hit_collider.h"
#include "gameplay/wheel_spray.h"

namespace content {

using engine::Color;
using engine::SceneObject;
using engine::Vec3;

namespace {

// The constants below fill this by position, so a new or moved field means changing every one of
// them. Gravity belongs to the look: negative y falls, positive y rises.
struct ParticleLook {
  Color start;
  Color end;
  float startSize;
  float endSize;
  float speed;
  float cone;
  Vec3 gravity;
  float lifetime;
  int most;
};

// Clods of wet earth flung up and falling back; spray; dust that billows and drifts up; foam
// spreading on the water; exhaust smoke.
const ParticleLook kMud{{0.2f, 0.14f, 0.08f, 1},
                        {0.2f, 0.14f, 0.08f, 0.8f},
                        0.2f,
                        0.14f,
                        6.0f,
                        35,
                        {0, -9.8f, 0},
                        1.2f,
                        240};
const ParticleLook kSplash{{0.85f, 0.92f, 0.97f, 0.75f},
                           {0.9f, 0.95f, 1, 0},
                           0.15f,
                           0.6f,
                           3.5f,
                           35,
                           {0, -8, 0},
                           0.8f,
                           200};
// Positive gravity lifts the dust, and the end alpha of 0 lets it fade out as it grows from 0.5 to
// 3.2.
const ParticleLook kDust{{0.83f, 0.75f, 0.62f, 0.65f},
                         {0.87f, 0.81f, 0.71f, 0},
                         0.5f,
                         3.2f,
                         1.5f,
                         50,
                         {0, 0.5f, 0},
                         2.6f,
                         160};
const ParticleLook kWake{{0.92f, 0.96f, 0.96f, 0.55f},
                         {0.9f, 0.95f, 0.95f, 0},
                         0.3f,
                         1.6f,
                         1.0f,
                         70,
                         {0, 0, 0},
                         1.5f,
                         100};
const ParticleLook kSmoke{{0.32f, 0.32f, 0.34f, 0.45f},
                          {0.55f, 0.55f, 0.58f, 0},
                          0.12f,
                          0.9f,
                          1.2f,
                          12,
                          {0, 0.6f, 0},
                          1.6f,
                          60};

// Places a child whose z axis faces `towards` and copies the look onto its particle system. The
// emission rate of 0 keeps it silent until something raises it; addExhausts does so through the
// returned reference.
engine::ParticleSystem& emitter(SceneObject& parent, const std::string& name, const Vec3& at,
                                const Vec3& towards, const ParticleLook& look) {
  SceneObject& object = parent.createChild(name);
  object.transform().setLocalPosition(at);
  object.transform().setLocalRotation(engine::lookRotation(towards));
  auto& system = object.addComponent<engine::ParticleSystem>();
  system.playOnStart = false;
  system.emissionRate = 0;
  system.startColor = look.start;
  system.endColor = look.end;
  system.startSize = look.startSize;
  system.endSize = look.endSize;
  system.startSpeed = look.speed;
  system.coneAngle = look.cone;
  system.gravity = look.gravity;
  system.startLifetime = look.lifetime;
  system.maxParticles = look.most;
  return system;
}

// Where a wheel touches the ground at rest, in the body's space.
Vec3 contactOf(const VehicleSpec& s, int wheel) {
  // Even indices are left and odd ones right, and wheel / 2 is the axle: wheel 5 is the right
  // wheel of axle 2, at x = +track / 2.
  const float side = wheel % 2 == 0 ? -1.0f : 1.0f;
  return {side * s.track / 2, restWheelY(s) - s.wheelRadius(), axleZ(s, wheel / 2)};
}

void addWheelEffects(SceneObject& effects, const VehicleSpec& s, SuspensionOffroadCar& rig) {
  auto& hits = effects.addComponent<WheelHitCollider>();
  hits.WheelBL = rig.Wheels[2].wheelCollider;
  // Steeply up and backwards, about 63 degrees above level.
  const Vec3 back{0, 2, -1};
  // Mud comes from the second axle only, indices 2 and 3, a wheel radius behind the contact, so
  // the rig needs at least four wheels here.
  for (int wheel : {2, 3})
    hits.Mud.emplace_back(&emitter(effects, wheel == 2 ? "MudLeft" : "MudRight",
                                   contactOf(s, wheel) + Vec3(0, 0.1f, -s.wheelRadius()), back,
                                   kMud));
  for (int wheel = 0; wheel < 4; ++wheel)
    hits.Water.emplace_back(&emitter(effects, "Splash" + std::to_string(wheel),
                                     contactOf(s, wheel) + Vec3(0, 0.2f, 0), {0, 1, -0.5f},
                                     kSplash));
}

void addSprayAndTracks(SceneObject& effects, const VehicleSpec& s, SuspensionOffroadCar& rig) {
  auto& spray = effects.addComponent<WheelSpray>();
  auto& tracks = effects.addComponent<TyreTracks>();
  tracks.width = 0.9f * s.wheelsWidth * kWheelWidthPerScale;
  for (std::size_t i = 0; i < rig.Wheels.size(); ++i) {
    const int wheel = static_cast<int>(i);
    const Vec3 contact = contactOf(s, wheel);
    const std::string name = std::to_string(wheel);
    // The reference lasts only until the next emplace_back, on the next pass of the loop, so it
    // must not be kept.
    WheelSpray::Wheel& sprayed = spray.wheels.emplace_back();
    sprayed.collider = rig.Wheels[i].wheelCollider;
    sprayed.dust = emitter(effects, "Dust" + name,
                           contact + Vec3(0, 0.25f, -0.8f * s.wheelRadius()), {0, 0.4f, -1}, kDust);
    // A wheel radius above the contact is the height of the wheel's centre.
    sprayed.wake = emitter(effects, "Wake" + name, contact + Vec3(0, s.wheelRadius(), 0),
                           {0, 0.1f, -1}, kWake);
    tracks.wheels.push_back(rig.Wheels[i].wheelCollider);
  }
}

void addExhausts(SceneObject& root, const VehicleSpec& s) {
  const auto& exhausts = vehicleMeshes(s).exhausts;
  for (std::size_t i = 0; i < exhausts.size(); ++i) {
    // Named Exhaust, Exhaust2, Exhaust3 and so on; only the first gets the excuast component.
    engine::ParticleSystem& smoke =
        emitter(root, i == 0 ? "Exhaust" : "Exhaust" + std::to_string(i + 1), exhausts[i].tip,
                exhausts[i].direction, kSmoke);
    smoke.playOnStart = true;
    // At 14 a second, each living 1.6 seconds, about 22 puffs exist at once, well under kSmoke's
    // limit of 60.
    smoke.emissionRate = 14;
    if (i == 0) smoke.object().addComponent<excuast>();
  }
}

}  // namespace

void buildEffects(SceneObject& root, const VehicleSpec& sheet, SuspensionOffroadCar& rig) {
  SceneObject& effects = root.createChild("WheelEffects");
  addWheelEffects(effects, sheet, rig);
  addSprayAndTracks(effects, sheet, rig);
  addExhausts(root, sheet);
  // dressWheel adds WheelBlur without a collider, so the two are joined here; slots with no wheel
  // object or no blur are passed over.
  for (OffroadWheel& w : rig.Wheels)
    if (WheelBlur* blur = w.Wheel ? w.Wheel->component<WheelBlur>() : nullptr)
      blur->wheel = w.wheelCollider;
}

}  // namespace content
