/*
 * Drives the camera controller through its orbit, follow and mounted views, and checks where the
 * camera ends up. Rig builds a scene with a car at the origin and, if asked, two mounts, then
 * starts it and keeps a pointer to the controller. Tests choose a view or feed input axes, run
 * frames and compare the result with positions worked out by hand. SmoothFollow is checked on its
 * own with the same trailing distance and height.
 */
#include <gtest/gtest.h>

#include "engine/input.h"
#include "gameplay/offroad_camera_controller.h"
#include "gameplay/smooth_follow.h"
#include "tests/support/test_world.h"

namespace {
using engine::Vec3;

struct Rig {
  explicit Rig(bool withMounts = true) {
    world.addScene("Cam", [withMounts](engine::Scene& scene) {
      // Tag numbers run one ahead of the mounts: CameraPoint1 marks the target itself,
      // CameraPoint2 the mount for the Point1 view and CameraPoint3 the one for Point2.
      scene.createObject("Car").setTag("CameraPoint1");
      if (withMounts) {
        scene.createObject("Mount1").setTag("CameraPoint2");
        engine::SceneObject& m2 = scene.createObject("Mount2");
        m2.setTag("CameraPoint3");
        m2.transform().setPosition({5, 6, 7});
      }
      engine::SceneObject& camera = scene.createObject("Main Camera");
      camera.setTag("MainCamera");
      camera.addComponent<OffroadCameraController>();
    });
    world.start("Cam");
    // The scene's objects exist only after the start, so the pointer can't be taken earlier.
    camera = world.find("Main Camera")->component<OffroadCameraController>();
  }
  TestWorld world;
  OffroadCameraController* camera;
};
}  // namespace

TEST(OffroadCameraController, OrbitEasesOutAndStaysWithinItsLimits) {
  Rig r;
  r.world.runFrames(1);
  // The distance eases from 0 towards 5 at a rate of 7 per second, so the first frame covers 5 * 7
  // / 60, about 0.58. The car sits at the origin, which makes the length of the camera's position
  // equal to that distance.
  EXPECT_NEAR(r.camera->DistanceCam1, 5.0f * 7.0f / 60.0f, 1e-5f);
  EXPECT_NEAR(glm::length(r.camera->transform().position()), r.camera->DistanceCam1, 1e-4f);
  r.world.setAxis("Mouse ScrollWheel", 1);
  r.world.runFrames(1);
  EXPECT_EQ(r.camera->DistanceCam, 3.0f);
  r.world.setAxis("Mouse ScrollWheel", -5);
  r.world.runFrames(1);
  // Scrolling far out does not push the distance past 5.
  EXPECT_EQ(r.camera->DistanceCam, 5.0f);
  // The mouse axes are fed with the secondary button held. Large moves both ways show that rotY is
  // kept between 0 and 70.
  engine::Input::setKey(engine::Keys::kMouseSecondary, true);
  r.world.setAxis("Mouse Y", -30);
  r.world.runFrames(1);
  EXPECT_EQ(r.camera->rotY, 70.0f);
  r.world.setAxis("Mouse Y", 30);
  r.world.runFrames(1);
  EXPECT_EQ(r.camera->rotY, 0.0f);
  r.world.setAxis("Mouse X", 2);
  r.world.runFrames(1);
  // The heading starts at 45 and turns by 4 degrees for each unit of mouse movement, so 2 units
  // add 8.
  EXPECT_EQ(r.camera->rotX, 45.0f + 8.0f);
}

TEST(OffroadCameraController, LongFrameReachesTheOrbitRotationAndRotatingTurns) {
  Rig r;
  r.camera->SetRotatingCamera();
  // A single frame of 0.2 s turns the orbit by 2 degrees, from 45 to 47. It is also long enough
  // for the eased rotation to arrive at the orbit's own within that frame.
  r.world.runtime().frame(0.2f);
  EXPECT_NEAR(r.camera->rotX, 45.0f + 2.0f, 1e-4f);
  EXPECT_LT(engine::angleBetween(r.camera->transform().rotation(), engine::fromEuler(30, 47, 0)),
            0.05f);
}

TEST(OffroadCameraController, MountsAndTheirAbsence) {
  {
    Rig r;
    r.camera->SetPoint2Camera();
    r.world.runFrames(1);
    EXPECT_EQ(r.camera->transform().position(), Vec3(5, 6, 7));
  }
  Rig bare(false);
  bare.world.runFrames(1);
  EXPECT_TRUE(bare.camera->Target);
  EXPECT_FALSE(bare.camera->Point1 || bare.camera->Point2 || bare.camera->Point3);
  bare.camera->transform().setPosition({1, 1, 1});
  // With no mount for this view the camera must stay where it was put, not jump to the origin.
  bare.camera->SetPoint3Camera();
  bare.world.runFrames(3);
  EXPECT_EQ(bare.camera->transform().position(), Vec3(1, 1, 1));
}

TEST(OffroadCameraController, FollowTrailsTheTargetsHeadingAndHeightOnly) {
  Rig r;
  r.camera->TargetCamera();
  engine::SceneObject& car = *r.world.find("Car");
  car.transform().setEulerAngles({0, 90, 0});
  r.world.runSeconds(10);
  const Vec3 settled = r.camera->transform().position();
  // Facing 90 degrees, the car looks along +x, so 15 behind and 5 above it is (-15, 5, 0). Ten
  // seconds let the smoothing settle.
  EXPECT_LT(glm::distance(settled, Vec3(-15, 5, 0)), 0.05f);
  car.transform().setEulerAngles({25, 90, 10});  // pitch and roll only turn the look
  r.world.runFrames(1);
  EXPECT_LT(glm::distance(settled, r.camera->transform().position()), 1e-3f);
}

TEST(SmoothFollow, TrailsItsTarget) {
  TestWorld world;
  engine::SceneObject& root = world.startWithObject("Root");
  engine::SceneObject& target = root.createChild("Target");
  auto& follow = root.createChild("Camera").addComponent<SmoothFollow>();
  follow.target = target;
  world.runSeconds(10);
  // An unturned target looks along +z, so the camera settles at -15 on that axis.
  EXPECT_LT(glm::distance(follow.transform().position(), Vec3(0, 5, -15)), 0.05f);
}

// The camera button visits every view the scene can show, in order, and comes round again;
// a view whose mount is missing is passed over rather than freezing the picture.
TEST(OffroadCameraController, NextCameraCyclesTheViewsThatExist) {
  struct View {
    bool follow;
    CamType type;
  };
  const auto visits = [](Rig& r, int presses) {
    r.world.runFrames(1);
    std::vector<View> seen;
    for (int i = 0; i < presses; ++i) {
      r.camera->NextCamera();
      // No frame runs between presses, so NextCamera itself must have set the view by the time it
      // returns.
      seen.push_back({r.camera->CustomCamera, r.camera->camType});
    }
    return seen;
  };
  const auto expectVisits = [](const std::vector<View>& seen, const std::vector<View>& wanted) {
    ASSERT_EQ(seen.size(), wanted.size());
    for (std::size_t i = 0; i < seen.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(seen[i].follow, wanted[i].follow);
      // While following, camType does not decide the picture, so the type in the wanted list is
      // ignored.
      if (!wanted[i].follow) {
        EXPECT_EQ(seen[i].type, wanted[i].type);
      }
    }
  };
  Rig mounted;
  expectVisits(visits(mounted, 6), {{false, CamType::Rotating},
                                    {true, CamType::Free},
                                    {false, CamType::Point1},
                                    {false, CamType::Point2},
                                    {false, CamType::Free},
                                    {false, CamType::Rotating}});
  // The sixth press ended on Rotating. Two more lead through the follow view to Point1, whose
  // mount is Mount1.
  mounted.camera->NextCamera();
  mounted.camera->NextCamera();
  mounted.world.runFrames(1);
  EXPECT_EQ(mounted.camera->transform().position(),
            mounted.world.find("Mount1")->transform().position());
  Rig bare(false);
  expectVisits(visits(bare, 3),
               {{false, CamType::Rotating}, {true, CamType::Free}, {false, CamType::Free}});
}
