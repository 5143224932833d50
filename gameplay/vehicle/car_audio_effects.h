#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/component.h"
#include "engine/physics.h"
#include "engine/ref.h"
#include "engine/wheel_collider.h"

// The vehicle's sounds besides its engine: the tyres on the ground under them (a crunch on
// gravel and dirt, a squelch in mud, a splash in water), a thump when a wheel lands hard, and
// wind that rises with speed. They play from a child object, so the engine sound, which
// removes every source on its own object when it stops, leaves them alone. Without clips
// (nobody listening) it does nothing. Muted, like every effect sound, when "GameSound" is 1.
class CarAudioEffects : public engine::Component {
 public:
  enum Ground { Gravel, Mud, Water, kGrounds };

  std::array<std::shared_ptr<engine::AudioClip>, kGrounds> groundClips;
  std::shared_ptr<engine::AudioClip> windClip;
  std::shared_ptr<engine::AudioClip> thumpClip;
  // The ground names the wheel effects know mud and water by; any other ground crunches.
  std::string mudGround = "Terrain";
  std::string waterGround = "Water";
  // Grounds that crunch only softly, as grass over soil does, and how softly.
  std::vector<std::string> softGrounds{"Grass"};
  float softGroundShare = 0.35f;
  float tyresFullKmh = 40;  // the tyres are at their loudest from this speed on
  float windFromKmh = 30;
  float windFullKmh = 120;
  // Speeds at which a wheel's suspension is pushed in, m/s: from a soft to a full thump.
  float thumpFromSpeed = 1.2f;
  float thumpFullSpeed = 4.0f;

  void onStart() override;
  void onPhysicsStep() override;
  void onFrame() override;

  // What the wheels stood on at the last step, as the share of wheels on each ground.
  const std::array<float, kGrounds>& groundShare() const { return groundShare_; }
  engine::AudioSource* groundSource(Ground ground) const { return ground_[ground].get(); }
  engine::AudioSource* windSource() const { return wind_.get(); }
  engine::AudioSource* thumpSource() const { return thump_.get(); }

 private:
  struct Wheel {
    engine::Ref<engine::WheelCollider> collider;
    float compression = 0;  // m the suspension is pushed in; 0 in the air
  };
  engine::AudioSource& addLoop(engine::SceneObject& sounds,
                               const std::shared_ptr<engine::AudioClip>& clip);
  // The ground under a wheel, and how much of a wheel it counts for.
  Ground groundOf(const engine::WheelHit& hit, float& weight) const;
  float landingSpeed(Wheel& wheel, const engine::WheelHit* hit) const;
  void mixGrounds(float kmh, float dt);
  void mixWind(float kmh);
  void playThump(float dt);

  std::vector<Wheel> wheels_;
  engine::Ref<engine::RigidBody> body_;
  std::array<engine::Ref<engine::AudioSource>, kGrounds> ground_;
  engine::Ref<engine::AudioSource> wind_;
  engine::Ref<engine::AudioSource> thump_;
  std::array<float, kGrounds> groundShare_{};
  float thumpLevel_ = 0;  // the hardest landing since the last thump
  float sinceThump_ = 1;
};
