#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include "engine/device.h"
#include "engine/physics.h"
#include "tests/desktop/render_fixture.h"

namespace {

using engine::Color;
using engine::SceneObject;
using engine::Transform;
using engine::Vec3;
using render_test::kHeight;
using render_test::kWidth;

class LookFixture : public render_test::RenderFixture {
 protected:
  // A lit grey floor with a collider under a camera looking straight down.
  void groundAndView() {
    auto* light = root_->findChild("Sun")->component<engine::DirectionalLight>();
    light->intensity = 1;
    light->color = {1, 1, 1, 1};
    light->ambient = light->groundAmbient = {0.4f, 0.4f, 0.4f, 1};
    SceneObject& ground =
        solid("Ground", engine::Mesh::box(), {0.8f, 0.8f, 0.8f, 1}, {0, -0.5f, 0});
    ground.transform().setLocalScale({40, 1, 40});
    ground.addComponent<engine::BoxCollider>();
    ground.component<engine::MeshRenderer>()->material->roughness = 1;
    camera_->transform().setPosition({0, 12, 0});
    camera_->transform().lookAt({0, 0, 0}, {0, 0, 1});
  }
};

TEST_F(LookFixture, BodiesThatFallCastASoftShadowBelowThemAtEveryQuality) {
  groundAndView();
  // A flat body a metre off the floor, like a vehicle's on its wheels.
  SceneObject& car = solid("Car", engine::Mesh::box(), {0.9f, 0.1f, 0.1f, 1}, {0, 1.2f, 0});
  car.transform().setLocalScale({2, 0.4f, 4});
  car.addComponent<engine::RigidBody>().setKinematic(true);
  car.addComponent<engine::BoxCollider>();
  // Just beside its long sides, where the soft edge of its shadow shows from above.
  const auto beside = [](const Picture& p) {
    return (p.mean(175, 80, 3, 20).r + p.mean(142, 80, 3, 20).r) / 2;
  };
  for (const int quality : {0, 1, 2}) {
    engine::Device::setQualityLevel(quality);
    const Picture picture = render();
    EXPECT_LT(beside(picture), picture.mean(10, 10, 20, 20).r * 0.88f) << "quality " << quality;
  }
  // Without a rigid body nothing marks it as a vehicle: no shadow at the low quality.
  engine::destroy(*car.component<engine::RigidBody>());
  world_.runFrames(1);
  engine::Device::setQualityLevel(0);
  const Picture still = render();
  EXPECT_NEAR(beside(still), still.mean(10, 10, 20, 20).r, 6);
}

TEST_F(LookFixture, VertexColoursTintTheMaterialsColour) {
  auto mesh = engine::Mesh::box();
  mesh->colors.assign(mesh->positions.size(), {0.5f, 0.5f, 0.5f, 1});
  solid("Shaded", mesh, {1, 0, 0, 1}, {0, 0, 0});
  const Rgb centre = render().at(160, 90);
  EXPECT_NEAR(centre.r, 128, 12) << centre.text();
  EXPECT_LT(centre.g, 10) << centre.text();
}

TEST_F(LookFixture, TerrainShowsEachLayerWhereItsWeightIs) {
  auto ground = engine::Mesh::plane();
  for (const Vec3& p : ground->positions)
    ground->layerWeights.push_back(p.x < 0 ? engine::Vec4(1, 0, 0, 0) : engine::Vec4(0, 1, 0, 0));
  auto terrain = engine::Material::create("Ground", {1, 1, 1, 1});
  terrain->kind = engine::MaterialKind::Terrain;
  terrain->layers = {engine::Material::create("Red", {1, 0, 0, 1}),
                     engine::Material::create("Blue", {0, 0, 1, 1})};
  SceneObject& object = solid("Ground", ground, {1, 1, 1, 1}, {0, 0, 0});
  object.component<engine::MeshRenderer>()->material = terrain;
  camera_->transform().setPosition({0, 10, 0});
  camera_->transform().lookAt({0, 0, 0}, {0, 0, 1});
  const Picture picture = render();
  // Looking down with north up the picture, west (-x) is on the left.
  const Rgb west = picture.at(90, 90), east = picture.at(230, 90);
  EXPECT_GT(west.r, west.b + 150) << west.text();
  EXPECT_GT(east.b, east.r + 150) << east.text();
}

TEST_F(LookFixture, InstancesAreDrawnOnlyWithinTheirDrawDistance) {
  SceneObject& rocks = root_->createChild("Rocks");
  auto& many = rocks.addComponent<engine::InstancedMeshRenderer>();
  many.mesh = engine::Mesh::box();
  many.material = engine::Material::create("Rock", {1, 0, 0, 1});
  // One beside the view's middle nearby, a big one straight ahead far away.
  many.instances = {glm::translate(engine::Mat4(1.0f), Vec3(-3, 0, 0)),
                    glm::scale(glm::translate(engine::Mat4(1.0f), Vec3(0, 0, 200)), Vec3(30))};
  many.drawDistance = 500;
  const Picture all = render();
  EXPECT_LT(all.at(160, 90).distance(render_test::kRed), 30) << all.at(160, 90).text();
  many.drawDistance = 100;
  ++many.revision;
  const Picture near = render();
  EXPECT_GT(near.at(160, 90).distance(render_test::kRed), 100) << near.at(160, 90).text();
  EXPECT_GT(near.share(0, 0, kWidth, kHeight, render_test::kRed, 30), 0.005f) << "the near one";
}

TEST_F(LookFixture, TheSkyWarmsAsTheSunSinksAndDimsOnceItIsDown) {
  engine::Device::setQualityLevel(0);  // no clouds over the colours
  Transform& sun = root_->findChild("Sun")->transform();
  // Behind the camera, so its glow stays out of the picture; just above the horizon's row.
  const auto horizonAt = [&](float elevation) {
    sun.setEulerAngles({elevation, 0, 0});
    return render().mean(40, 80, 240, 6);
  };
  const Rgb day = horizonAt(50), evening = horizonAt(6), night = horizonAt(-8);
  EXPECT_GT(evening.r - evening.b, day.r - day.b + 25) << day.text() << " " << evening.text();
  EXPECT_LT(night.r + night.g + night.b, (day.r + day.g + day.b) * 0.6f) << night.text();
}

TEST_F(LookFixture, InstancesSharingACellAreJudgedOneByOne) {
  SceneObject& rocks = root_->createChild("Rocks");
  auto& many = rocks.addComponent<engine::InstancedMeshRenderer>();
  many.mesh = engine::Mesh::box();
  many.material = engine::Material::create("Rock", {1, 0, 0, 1});
  // Close together on the ground, so sorted into the same cell: a small one ten metres off,
  // a big one straight ahead some fifty metres off, past the draw distance.
  many.instances = {glm::translate(engine::Mat4(1.0f), Vec3(2, 0, 2)),
                    glm::scale(glm::translate(engine::Mat4(1.0f), Vec3(1, 0, 40)), Vec3(10))};
  many.drawDistance = 30;
  const Picture picture = render();
  EXPECT_GT(picture.at(160, 90).distance(render_test::kRed), 100) << picture.at(160, 90).text();
  EXPECT_GT(picture.share(0, 0, kWidth, kHeight, render_test::kRed, 30), 0.002f) << "the near one";
}

}  // namespace
