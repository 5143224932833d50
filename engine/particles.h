#pragma once

#include <cstdint>
#include <vector>

#include "engine/color.h"
#include "engine/component.h"
#include "engine/math.h"

namespace engine {

struct Particle {
  Vec3 position{0, 0, 0};
  Vec3 velocity{0, 0, 0};
  float age = 0;
  float lifetime = 1;
  float size = 0.2f;
  Color color = Color::white();
};

// Emits simple particles from its object, moving in world space under gravity, so a renderer
// can draw them as camera-facing quads. A particle's path follows from where and how it was
// emitted, so the system only keeps births and works out the particles when they are asked
// for: frames nobody draws cost only the emissions.
class ParticleSystem : public Component {
 public:
  bool playOnStart = true;
  bool loop = true;
  float duration = 5.0f;       // seconds of emission per cycle when not looping
  float emissionRate = 10.0f;  // particles per second
  float startLifetime = 1.0f;  // seconds
  float startSpeed = 2.0f;     // m/s along the emission cone
  float startSize = 0.3f;      // metres
  float endSize = 0.8f;        // size at the end of a particle's life
  Color startColor = Color::white();
  Color endColor{1, 1, 1, 0};
  float coneAngle = 25.0f;    // degrees about the object's forward axis
  Vec3 gravity{0, -2.0f, 0};  // m/s^2
  int maxParticles = 500;

  void play();
  // Stops emitting; living particles fade out unless cleared.
  void stop(bool clearParticles = false);
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return playing_; }
  // The living particles as they are now.
  const std::vector<Particle>& particles() const;
  void clear();
  // Advances the simulation; the frame callback calls it with the frame duration.
  void simulate(float dt);

 protected:
  void onStart() override;
  void onFrame() override;

 private:
  struct Birth {
    Vec3 origin;
    Vec3 velocity;
    double time;
    float lifetime;
  };
  void emit(const Vec3& origin, const Quat& rotation);
  void dropDead();
  void compact();
  void emitDue(float dt);
  float nextRandom();
  bool playing_ = false;
  float elapsed_ = 0;
  float emitCarry_ = 0;
  double clock_ = 0;
  std::uint32_t rng_ = 0;
  std::vector<Birth> births_;  // in birth order
  // Births before this one are dead; they are dropped in bulk rather than one step at a time.
  std::size_t firstLiving_ = 0;
  mutable std::vector<Particle> particles_;
  mutable bool particlesStale_ = false;
};

}  // namespace engine
