/*
 * Drives the test vehicle over a chosen ground and reads what its wheels leave behind: spray, tyre
 * tracks and blur. DriveOver's constructor does the whole drive, so a test begins with a car
 * already at speed and may run the same world on to brake it. Track meshes and blur are read after
 * prepareDrawing(), as stepping time alone does not lay out the tracks.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/grounds.h"
#include "content/vehicles/test_vehicle.h"
#include "engine/input.h"
#include "engine/mesh.h"
#include "engine/template.h"
#include "gameplay/tyre_tracks.h"
#include "gameplay/wheel_blur.h"
#include "gameplay/wheel_spray.h"
#include "tests/support/test_world.h"

namespace {

// The test vehicle driven at full throttle across one kind of ground.
struct DriveOver {
  DriveOver(const std::string& ground, float seconds) {
    engine::SceneObject& root = world.startWithObject("Root");
    content::flatGround(root, ground, 200);
    car = &engine::placeCopy(content::testVehicle(), {0, 0.9f, 0}, engine::kIdentity);
    // The car is placed at y = 0.9, so it gets half a second to settle before the throttle opens.
    world.runSeconds(0.5);
    world.setAxis("Vertical", 1);
    world.runSeconds(seconds);
  }
  // The pointer to member picks dust or wake. Rates are summed, so a single emitting wheel is
  // enough to give a result above 0; the chosen Ref must be set on each wheel.
  float rate(engine::Ref<engine::ParticleSystem> WheelSpray::Wheel::*system) {
    float sum = 0;
    for (auto& wheel : car->componentInChildren<WheelSpray>()->wheels)
      sum += (wheel.*system)->emissionRate;
    return sum;
  }
  TestWorld world;
  engine::SceneObject* car = nullptr;
};

TEST(DrivingLooks, DustOnDryGroundWakesInWaterTracksInSoftGround) {
  struct Case {
    const char* ground;
    bool dust, wake, tracks;
  };
  // The four grounds give dust with tracks, tracks alone, wake alone and nothing, so no effect can
  // be tied to another.
  for (const Case& c : {Case{"Plane010", true, false, true}, Case{"Terrain", false, false, true},
                        Case{"Water", false, true, false}, Case{"Bridge", false, false, false}}) {
    DriveOver drive(c.ground, 2.5f);
    EXPECT_EQ(drive.rate(&WheelSpray::Wheel::dust) > 0, c.dust) << c.ground;
    EXPECT_EQ(drive.rate(&WheelSpray::Wheel::wake) > 0, c.wake) << c.ground;
    TyreTracks& tracks = *drive.car->componentInChildren<TyreTracks>();
    EXPECT_EQ(tracks.footprintCount() > 0, c.tracks) << c.ground;
    const auto& mesh = tracks.trackObject()->component<engine::MeshRenderer>()->mesh;
    EXPECT_TRUE(mesh->indices.empty()) << "tracks are laid out only for a drawn frame";
    drive.world.runtime().prepareDrawing();
    EXPECT_EQ(mesh->indices.empty(), !c.tracks) << c.ground;
  }
}

TEST(DrivingLooks, TracksFadeAndFastWheelsBlur) {
  // Up to about 9 m/s: 220 rpm, a sixth of a turn between two frames.
  DriveOver drive("Plane010", 5);
  drive.world.runtime().prepareDrawing();
  const auto blurs = drive.car->componentsInChildren<WheelBlur>();
  ASSERT_EQ(blurs.size(), 4u);
  for (const WheelBlur* blur : blurs) EXPECT_TRUE(blur->blurred()) << "at speed";
  TyreTracks& tracks = *drive.car->componentInChildren<TyreTracks>();
  drive.world.setAxis("Vertical", 0);
  engine::Input::setKey(engine::Keys::kSpace, true);
  drive.world.runSeconds(2);
  drive.world.runtime().prepareDrawing();
  for (const WheelBlur* blur : blurs) EXPECT_FALSE(blur->blurred()) << "stopped";
  EXPECT_GT(tracks.footprintCount(), 0u);
  // The car now stands still and lays no new footprints, so one more lifetime outlasts even the
  // newest.
  drive.world.runSeconds(tracks.lifetime);
  EXPECT_EQ(tracks.footprintCount(), 0u) << "old tracks are gone";
  // The key is set through a static call, not on this world, so it is let go before another test
  // runs.
  engine::Input::setKey(engine::Keys::kSpace, false);
}

}  // namespace
