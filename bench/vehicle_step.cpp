// One physics step of the test vehicle on a 257 by 257 heightfield (controller, rig, effects and
// audio mixing included) against Bullet's own raycast vehicle on the same terrain, and a
// scripted 60-second drive. Prints the ratio of the two step medians.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "content/grounds.h"
#include "content/vehicles/test_vehicle.h"
#include "engine/input.h"
#include "engine/template.h"
#include "tests/support/test_world.h"

namespace {
constexpr int kSide = 257;
constexpr float kStep = 0.02f;

struct OurVehicle {
  OurVehicle() : world(config()) {
    engine::SceneObject& root = world.startWithObject("Bench");
    content::heightfieldGround(root, {-128, 0, -128}, kSide, kSide, 1.0f, 2.0f);
    engine::placeCopy(content::testVehicle(), {0, 4, 0}, engine::kIdentity);
    engine::Input::setAxis("Vertical", 0.5f);
    engine::Input::setAxis("Horizontal", 0.3f);
    world.runSeconds(2);
  }
  static engine::RuntimeConfig config() {
    engine::RuntimeConfig c;
    c.frameDuration = kStep;  // one physics step per frame
    return c;
  }
  TestWorld world;
};

// Bullet's btRaycastVehicle with the same body, wheels and terrain.
struct BulletVehicle {
  BulletVehicle()
      : dispatcher(&configuration),
        world(&dispatcher, &broadphase, &solver, &configuration),
        heights(content::rollingHeights(kSide, kSide, 1.0f, 2.0f)),
        terrain(kSide, kSide, heights.data(), -2.5f, 2.5f, 1, false),
        chassisBox(btVector3(0.6f, 0.3f, 2.0f)) {
    terrain.buildAccelerator();
    ground.setCollisionShape(&terrain);
    world.addCollisionObject(&ground);
    chassis.addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(0, 0.4f, 0)),
                          &chassisBox);
    btVector3 inertia;
    chassis.calculateLocalInertia(1500, inertia);
    body = std::make_unique<btRigidBody>(1500, nullptr, &chassis, inertia);
    body->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, 4, 0)));
    body->setActivationState(DISABLE_DEACTIVATION);
    body->setDamping(0.05f, 0.1f);
    world.addRigidBody(body.get());
    raycaster = std::make_unique<btDefaultVehicleRaycaster>(&world);
    btRaycastVehicle::btVehicleTuning tuning;
    vehicle = std::make_unique<btRaycastVehicle>(tuning, body.get(), raycaster.get());
    vehicle->setCoordinateSystem(0, 1, 2);
    world.addAction(vehicle.get());
    for (int i = 0; i < 4; ++i) {
      const btVector3 at((i % 2 ? 0.85f : -0.85f), 0.1f, (i < 2 ? 1.3f : -1.3f));
      btWheelInfo& w = vehicle->addWheel(at, btVector3(0, -1, 0), btVector3(-1, 0, 0), 0.3f, 0.4f,
                                         tuning, i < 2);
      w.m_suspensionStiffness = 35000.0f / 375.0f;
      w.m_wheelsDampingRelaxation = 2.3f;
      w.m_wheelsDampingCompression = 4.4f;
      w.m_frictionSlip = 1.0f;
    }
    for (int i = 0; i < 4; ++i) {
      vehicle->applyEngineForce(600, i);
      if (i < 2) vehicle->setSteeringValue(0.15f, i);
    }
    for (int i = 0; i < 100; ++i) world.stepSimulation(kStep, 0, kStep);
  }
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher;
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world;
  std::vector<float> heights;
  btHeightfieldTerrainShape terrain;
  btCollisionObject ground;
  btBoxShape chassisBox;
  btCompoundShape chassis;
  std::unique_ptr<btRigidBody> body;
  std::unique_ptr<btDefaultVehicleRaycaster> raycaster;
  std::unique_ptr<btRaycastVehicle> vehicle;
};

void VehicleStep(benchmark::State& state) {
  OurVehicle v;
  for (auto _ : state) v.world.runFrames(1);
}

void BulletRaycastVehicleStep(benchmark::State& state) {
  BulletVehicle v;
  for (auto _ : state) v.world.stepSimulation(kStep, 0, kStep);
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

BENCHMARK(VehicleStep)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(BulletRaycastVehicleStep)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(ScriptedDrive60s)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

// Keeps the medians so the ratio can be printed after the run.
class MedianReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.aggregate_name == "median")
        medians[run.run_name.function_name] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> medians;
};
}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const auto ours = reporter.medians.find("VehicleStep");
  const auto bullet = reporter.medians.find("BulletRaycastVehicleStep");
  if (ours != reporter.medians.end() && bullet != reporter.medians.end() && bullet->second > 0)
    std::printf("vehicle step / Bullet raycast vehicle step = %.2f (%.2f us / %.2f us)\n",
                ours->second / bullet->second, ours->second, bullet->second);
  benchmark::Shutdown();
  return 0;
}
