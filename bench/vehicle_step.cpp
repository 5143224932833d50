// One physics step of the test vehicle on a 257 by 257 heightfield, against Bullet's own
// raycast vehicle set up like ours on the same terrain. Both must really drive (every wheel on
// the ground, above 5 m/s) before and while they are timed, or the run fails: a vehicle at
// rest is far cheaper than one that drives, and comparing with one would flatter us.
//
// Timed: our physics core (the rigid body and its wheel colliders alone), the whole vehicle
// step headless (drive controller, rig, effects, driver, audio mix), the same heard through a
// listening device (the tyre, landing and wind sounds at work), the same with every step
// drawn (the rig posed, the driver's hands placed), Bullet's vehicle, and a scripted 60-second
// drive.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/grounds.h"
#include "content/vehicles/test_vehicle.h"
#include "content/vehicles/vehicle_spec.h"
#include "engine/input.h"
#include "engine/physics.h"
#include "engine/template.h"
#include "engine/wheel_collider.h"
#include "gameplay/vehicle/suspension_offroad_car.h"
#include "platform/audio/audio_backend.h"
#include "platform/audio/mixing_backend.h"
#include "tests/support/test_world.h"

namespace {
constexpr int kSide = 257;
constexpr float kStep = 0.02f;
// The bench land is the game's offroad "Terrain", whose mud grips less and holds the tyres back
// (and sprays). Seven tenths of the throttle and a gentle turn drive a circle that stays on it,
// on all four wheels, for as long as the timing runs; the circle climbs a hill first, so the
// warm-up is long enough to come over it above the driving speed. Bullet's vehicle gets the
// same throttle on its plain grip.
constexpr float kThrottle = 0.7f;
constexpr float kSteering = 0.15f;
constexpr double kWarmUpSeconds = 24;
// Seconds of driving, after the warm-up, that must pass the driving check before timing starts.
constexpr double kProvingSeconds = 1;
constexpr float kDrivingSpeed = 5.0f;
// Share of the timed steps that must be driving ones.
constexpr double kDrivingShare = 0.95;

const content::VehicleSpec& sheet() {
  static const content::VehicleSpec vehicle = content::testVehicleSpec();
  return vehicle;
}

// Counts the steps on which a vehicle was driving: every wheel down and fast enough.
class DrivingTally {
 public:
  void add(int wheelsDown, int wheels, float speed) {
    ++steps_;
    speedSum_ += speed;
    if (wheelsDown == wheels && speed > kDrivingSpeed) ++driving_;
  }
  bool drove() const {
    return steps_ > 0 && static_cast<double>(driving_) >= kDrivingShare * steps_;
  }
  long long steps() const { return steps_; }
  long long driving() const { return driving_; }
  double meanSpeed() const { return steps_ > 0 ? speedSum_ / static_cast<double>(steps_) : 0.0; }
  void print(const char* when) const {
    std::fprintf(stderr, "%s: driving on %lld of %lld steps, at %.1f m/s on average\n", when,
                 driving_, steps_, meanSpeed());
  }

 private:
  double speedSum_ = 0;
  long long steps_ = 0;
  long long driving_ = 0;
};

// Drives a second untimed and says whether the vehicle drove all through it.
template <class Vehicle>
bool provesDriving(Vehicle& v) {
  DrivingTally before;
  for (int i = 0; i < static_cast<int>(kProvingSeconds / kStep); ++i) {
    v.step();
    v.tally(before);
  }
  if (!before.drove()) before.print("before timing");
  return before.drove();
}

// Refuses to time a vehicle that is not driving, and checks it kept driving while timed.
template <class Vehicle>
void timeDriving(benchmark::State& state, Vehicle& v) {
  if (!provesDriving(v)) {
    state.SkipWithError("the vehicle is not driving when timing starts");
    return;
  }
  DrivingTally timed;
  for (auto _ : state) {
    v.step();
    v.tally(timed);
  }
  if (!timed.drove()) {
    timed.print("while timed");
    state.SkipWithError("the vehicle stopped driving while it was timed");
  }
  state.counters["driving_share"] =
      static_cast<double>(timed.driving()) / static_cast<double>(std::max(timed.steps(), 1LL));
  state.counters["mean_speed_m_s"] = timed.meanSpeed();
}

engine::RuntimeConfig onePhysicsStepPerFrame() {
  engine::RuntimeConfig c;
  c.frameDuration = kStep;
  return c;
}

float motorTorque(float speed) {
  const float fade = std::clamp(speed / sheet().torqueFadeSpeed(), 0.0f, 1.0f);
  return (1.0f - fade) * kThrottle * sheet().motorPower;
}

// Our vehicle as the game places it, on the bench terrain.
struct OurWorld {
  OurWorld() : world(onePhysicsStepPerFrame()) {
    engine::SceneObject& root = world.startWithObject("Bench");
    content::heightfieldGround(root, {-128, 0, -128}, kSide, kSide, 1.0f, 2.0f);
    car = &engine::placeCopy(content::testVehicle(), {0, 4, 0}, engine::kIdentity);
    body = car->component<engine::RigidBody>();
    wheels = car->componentsInChildren<engine::WheelCollider>();
  }
  void tally(DrivingTally& t) const {
    int down = 0;
    for (const engine::WheelCollider* w : wheels) down += w->isGrounded() ? 1 : 0;
    t.add(down, static_cast<int>(wheels.size()), glm::length(body->velocity()));
  }
  TestWorld world;
  engine::SceneObject* car = nullptr;
  engine::RigidBody* body = nullptr;
  std::vector<engine::WheelCollider*> wheels;
};

// The whole vehicle, driven through the input axes like a player would.
struct OurVehicle : OurWorld {
  OurVehicle() {
    engine::Input::setAxis("Vertical", kThrottle);
    engine::Input::setAxis("Horizontal", kSteering);
    world.runSeconds(kWarmUpSeconds);
  }
  void step() { world.runFrames(1); }
};

// Sets a listening device before the world that hears through it is made.
struct Listening {
  Listening() { engine::setAudioBackendFactory(&makeMixer); }
  ~Listening() { engine::setAudioBackendFactory(nullptr); }
  static std::unique_ptr<engine::AudioBackend> makeMixer() {
    return std::make_unique<engine::MixingAudioBackend>();
  }
};

// The same, heard: with a listener the tyres, landings and wind are tracked every step too
// (the device's own mixing is not timed, it runs on the sound card's thread).
struct OurHeardVehicle : Listening, OurVehicle {};

// The same, with every step drawn: what a window at the physics rate adds for the rig's
// posing and the driver's hands.
struct OurDrawnVehicle : OurVehicle {
  void step() {
    world.runFrames(1);
    world.runtime().prepareDrawing();
  }
};

// The same vehicle with everything but its rigid body and wheel colliders taken away; the
// bench sets the wheels' torque and steering as the drive controller would.
struct OurPhysicsCore : OurWorld {
  OurPhysicsCore() {
    world.runFrames(1);  // the drive controller puts the centre of mass on its marker
    stripToPhysics();
    world.runFrames(1);
    for (int i = 0; i < static_cast<int>(kWarmUpSeconds / kStep); ++i) step();
  }
  void stripToPhysics() {
    for (const auto& c : car->components())
      if (!dynamic_cast<engine::RigidBody*>(c.get())) engine::destroy(*c);
    for (std::size_t i = 0; i < car->childCount(); ++i) {
      engine::SceneObject& child = car->child(i);
      if (!child.component<engine::Collider>() && !child.component<engine::WheelCollider>())
        engine::destroy(child);
    }
  }
  void step() {
    const float torque = motorTorque(glm::length(body->velocity()));
    for (std::size_t i = 0; i < wheels.size(); ++i) {
      wheels[i]->motorTorque = torque;
      if (i < 2) wheels[i]->steerAngle = kSteering * sheet().steeringAngle;
    }
    world.runFrames(1);
  }
};

// Bullet's btRaycastVehicle with our vehicle's body, wheels, suspension and drive.
struct BulletVehicle {
  BulletVehicle()
      : dispatcher(&configuration),
        world(&dispatcher, &broadphase, &solver, &configuration),
        heights(content::rollingHeights(kSide, kSide, 1.0f, 2.0f)),
        terrain(kSide, kSide, heights.data(), *std::min_element(heights.begin(), heights.end()),
                *std::max_element(heights.begin(), heights.end()), 1, false),
        chassisBox(toBt(sheet().chassisSize * 0.5f)) {
    world.setGravity(btVector3(0, -9.81f, 0));
    terrain.buildAccelerator();
    const float middle = (*std::min_element(heights.begin(), heights.end()) +
                          *std::max_element(heights.begin(), heights.end())) /
                         2;
    // Bullet's vehicle ray caster only counts hits on rigid bodies: the ground is a static one.
    ground = std::make_unique<btRigidBody>(0, nullptr, &terrain);
    ground->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, middle, 0)));
    world.addRigidBody(ground.get());
    buildChassis();
    raycaster = std::make_unique<btDefaultVehicleRaycaster>(&world);
    vehicle = std::make_unique<btRaycastVehicle>(tuning, body.get(), raycaster.get());
    vehicle->setCoordinateSystem(0, 1, 2);
    world.addAction(vehicle.get());
    addWheels();
    for (int i = 0; i < static_cast<int>(kWarmUpSeconds / kStep); ++i) step();
  }
  static btVector3 toBt(const engine::Vec3& v) { return {v.x, v.y, v.z}; }
  // Positions in the body's space, as ours are authored, seen from the centre of mass.
  static btVector3 fromCenterOfMass(const engine::Vec3& bodyPoint) {
    return toBt(bodyPoint - sheet().centerOfMass);
  }
  void buildChassis() {
    const content::VehicleSpec& s = sheet();
    const engine::Vec3 boxCentre{0, s.mountHeight - 0.05f + s.chassisSize.y / 2, 0};
    chassis.addChildShape(btTransform(btQuaternion::getIdentity(), fromCenterOfMass(boxCentre)),
                          &chassisBox);
    btVector3 inertia;
    chassis.calculateLocalInertia(s.mass, inertia);
    body = std::make_unique<btRigidBody>(s.mass, nullptr, &chassis, inertia);
    body->setWorldTransform(
        btTransform(btQuaternion::getIdentity(), btVector3(0, 4, 0) + fromCenterOfMass({})));
    body->setActivationState(DISABLE_DEACTIVATION);
    body->setDamping(s.drag, s.angularDrag);
    world.addRigidBody(body.get());
  }
  void addWheels() {
    const content::VehicleSpec& s = sheet();
    const float radius = s.wheelRadius();
    for (int i = 0; i < 4; ++i) {
      const engine::Vec3 mount{(i % 2 ? 0.5f : -0.5f) * s.track, s.mountHeight,
                               (i < 2 ? 0.5f : -0.5f) * s.wheelBase};
      btWheelInfo& w =
          vehicle->addWheel(fromCenterOfMass(mount), btVector3(0, -1, 0), btVector3(-1, 0, 0),
                            s.suspensionDistance, radius, tuning, i < 2);
      // Bullet's spring and damper are per unit of the chassis' mass.
      w.m_suspensionStiffness = s.spring / s.mass;
      w.m_wheelsDampingRelaxation = s.damper / s.mass;
      w.m_wheelsDampingCompression = s.damper / s.mass;
      w.m_maxSuspensionTravelCm = s.suspensionDistance * 100;
      w.m_maxSuspensionForce = 1e6f;
      w.m_frictionSlip = s.forwardGrip;
      // Ours push at the wheel's centre, about the height of the centre of mass.
      w.m_rollInfluence = 0;
    }
  }
  void step() {
    const float speed = body->getLinearVelocity().length();
    const float force = motorTorque(speed) / sheet().wheelRadius();
    for (int i = 0; i < 4; ++i) {
      vehicle->applyEngineForce(force, i);
      if (i < 2) vehicle->setSteeringValue(-glm::radians(kSteering * sheet().steeringAngle), i);
    }
    world.stepSimulation(kStep, 0, kStep);
  }
  void tally(DrivingTally& t) const {
    int down = 0;
    for (int i = 0; i < vehicle->getNumWheels(); ++i)
      down += vehicle->getWheelInfo(i).m_raycastInfo.m_isInContact ? 1 : 0;
    t.add(down, vehicle->getNumWheels(), body->getLinearVelocity().length());
  }

  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher;
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world;
  std::vector<float> heights;
  btHeightfieldTerrainShape terrain;
  std::unique_ptr<btRigidBody> ground;
  btBoxShape chassisBox;
  btCompoundShape chassis;
  std::unique_ptr<btRigidBody> body;
  btRaycastVehicle::btVehicleTuning tuning;
  std::unique_ptr<btDefaultVehicleRaycaster> raycaster;
  std::unique_ptr<btRaycastVehicle> vehicle;
};

void PhysicsCoreStep(benchmark::State& state) {
  OurPhysicsCore v;
  timeDriving(state, v);
}

void VehicleStep(benchmark::State& state) {
  OurVehicle v;
  timeDriving(state, v);
}

void VehicleStepHeard(benchmark::State& state) {
  OurHeardVehicle v;
  timeDriving(state, v);
}

void VehicleStepDrawnEveryStep(benchmark::State& state) {
  OurDrawnVehicle v;
  timeDriving(state, v);
}

void BulletRaycastVehicleStep(benchmark::State& state) {
  BulletVehicle v;
  timeDriving(state, v);
}

void ScriptedDrive60s(benchmark::State& state) {
  for (auto _ : state) {
    TestWorld world;
    engine::SceneObject& root = world.startWithObject("Drive");
    content::heightfieldGround(root, {-128, 0, -128}, kSide, kSide, 1.0f, 2.0f);
    engine::placeCopy(content::testVehicle(), {0, 4, 0}, engine::kIdentity);
    const struct {
      float vertical, horizontal, seconds;
    } script[] = {{1, 0, 15}, {0.6f, 1, 15}, {1, -0.5f, 15}, {-1, 0, 15}};
    for (const auto& leg : script) {
      engine::Input::setAxis("Vertical", leg.vertical);
      engine::Input::setAxis("Horizontal", leg.horizontal);
      world.runSeconds(leg.seconds);
    }
  }
}

BENCHMARK(PhysicsCoreStep)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(VehicleStep)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(VehicleStepHeard)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(VehicleStepDrawnEveryStep)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BulletRaycastVehicleStep)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(ScriptedDrive60s)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

// Keeps the medians so the ratios can be printed after the run, and notes any refusal. The
// steps run on one thread, so on a shared machine their CPU time is the steadier figure: it
// leaves out the time other processes held the core.
class MedianReporter : public benchmark::ConsoleReporter {
 public:
  struct Times {
    double real = 0;
    double cpu = 0;
  };
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred) failed = true;
      if (run.aggregate_name == "median")
        medians[run.run_name.function_name] = {run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
    }
    ConsoleReporter::ReportRuns(runs);
  }
  void printRatio(const std::string& ours, const std::string& baseline) const {
    const auto a = medians.find(ours);
    const auto b = medians.find(baseline);
    if (a == medians.end() || b == medians.end() || b->second.real <= 0 || b->second.cpu <= 0)
      return;
    const Times& x = a->second;
    const Times& y = b->second;
    std::printf("%s / %s = %.2f real (%.2f us / %.2f us), %.2f cpu (%.2f us / %.2f us)\n",
                ours.c_str(), baseline.c_str(), x.real / y.real, x.real, y.real, x.cpu / y.cpu,
                x.cpu, y.cpu);
  }
  std::map<std::string, Times> medians;
  bool failed = false;
};
// Steps a vehicle a round's worth and returns the time a step took, in microseconds.
template <class Vehicle>
double timedRound(Vehicle& v, DrivingTally& tally) {
  constexpr int kStepsPerRound = 100;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kStepsPerRound; ++i) {
    v.step();
    v.tally(tally);
  }
  const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
  return took.count() / kStepsPerRound;
}

double medianOf(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Ours and Bullet's vehicle timed in alternating rounds of a few milliseconds: on a machine
// whose load comes and goes, both see the same load, which separate benchmarks seconds apart
// do not. Prints the median of the rounds' ratios; false if either vehicle did not drive.
template <class Ours>
bool printPairedRatio(const char* name) {
  constexpr int kRounds = 400;
  Ours ours;
  BulletVehicle bullet;
  if (!provesDriving(ours) || !provesDriving(bullet)) return false;
  DrivingTally ourTally, bulletTally;
  std::vector<double> ourTimes, bulletTimes, ratios;
  for (int round = 0; round < kRounds; ++round) {
    ourTimes.push_back(timedRound(ours, ourTally));
    bulletTimes.push_back(timedRound(bullet, bulletTally));
    ratios.push_back(ourTimes.back() / bulletTimes.back());
  }
  if (!ourTally.drove() || !bulletTally.drove()) {
    ourTally.print("ours while timed in rounds");
    bulletTally.print("Bullet's while timed in rounds");
    return false;
  }
  std::printf("paired rounds: %s / BulletRaycastVehicleStep = %.2f (%.2f us / %.2f us)\n", name,
              medianOf(ratios), medianOf(ourTimes), medianOf(bulletTimes));
  return true;
}
}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.printRatio("PhysicsCoreStep", "BulletRaycastVehicleStep");
  reporter.printRatio("VehicleStep", "BulletRaycastVehicleStep");
  reporter.printRatio("VehicleStepDrawnEveryStep", "BulletRaycastVehicleStep");
  benchmark::Shutdown();
  if (!printPairedRatio<OurPhysicsCore>("PhysicsCoreStep") ||
      !printPairedRatio<OurVehicle>("VehicleStep"))
    reporter.failed = true;
  if (reporter.failed) std::fprintf(stderr, "a vehicle did not drive: no comparison is valid\n");
  return reporter.failed ? 1 : 0;
}
