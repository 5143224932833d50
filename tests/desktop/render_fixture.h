/*
 * Gives picture tests a small ready world and a way to photograph it. SetUp hangs a camera and a
 * sun under one root, a test adds coloured solids beside them, and render() returns the result as
 * pixels. The raw pointers only borrow objects that belong to the world, so they must not be used
 * after a test destroys those objects.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/camera.h"
#include "engine/mesh.h"
#include "platform/desktop/offscreen_renderer.h"
#include "tests/support/picture.h"
#include "tests/support/test_world.h"

namespace render_test {

using engine::Color;
using engine::SceneObject;
using engine::Vec3;

// Pixel positions in the tests are written for this size, with (160, 90) as its middle.
constexpr int kWidth = 320;
constexpr int kHeight = 180;
inline const Rgb kRed{255, 0, 0};

// A camera 8 m behind the origin looking at it, a sun from above, and whatever a test adds.
class RenderFixture : public testing::Test {
 protected:
  void SetUp() override {
    root_ = &world_.startWithObject("World");
    SceneObject& eye = root_->createChild("Camera");
    eye.transform().setPosition({0, 0, -8});
    camera_ = &eye.addComponent<engine::Camera>();
    camera_->fog = false;
    camera_->background = {0.2f, 0.4f, 0.8f, 1};
    SceneObject& sun = root_->createChild("Sun");
    sun.transform().setEulerAngles({90, 0, 0});  // pointing straight down
    auto& light = sun.addComponent<engine::DirectionalLight>();
    light.ambient = {1, 1, 1, 1};  // flat lighting, so colours read back as authored
    light.groundAmbient = {1, 1, 1, 1};
    light.intensity = 0;
  }
  SceneObject& solid(const std::string& name, std::shared_ptr<engine::Mesh> mesh, Color colour,
                     Vec3 position) {
    SceneObject& object = root_->createChild(name);
    object.transform().setPosition(position);
    auto& renderer = object.addComponent<engine::MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.material = engine::Material::create(name, colour);
    return object;
  }
  // Goes to the same world's renderer service each time, so a view held from an earlier call can
  // show up in a later one.
  Picture render() {
    auto& renderer = world_.runtime().service<desktop::OffscreenRenderer>();
    return {kWidth, kHeight, renderer.render(kWidth, kHeight)};
  }
  TestWorld world_;
  SceneObject* root_ = nullptr;
  engine::Camera* camera_ = nullptr;
};

}  // namespace render_test
