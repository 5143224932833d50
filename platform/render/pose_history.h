#pragma once

#include <functional>
#include <map>

#include "engine/scene_object.h"
#include "platform/runtime.h"

namespace desktop {

// Where bodies moved by physics steps were before the latest step, so frames drawn between
// steps can show them part of the way along and motion looks smooth at any frame rate.
// Created before the physics world, it hears each step before the world moves the bodies.
class PoseHistory : public engine::Service {
 public:
  using Predicate = std::function<bool(const engine::SceneObject&)>;
  explicit PoseHistory(engine::Runtime& runtime);

  // Which objects move with physics steps (by default, those with a rigid body).
  void setTracked(Predicate tracked) { tracked_ = std::move(tracked); }
  bool isTracked(const engine::SceneObject& object) const { return tracked_ && tracked_(object); }

  // The pose to draw a tracked object at, given where it is now.
  engine::Mat4 renderPose(const engine::SceneObject& object, const engine::Mat4& current);
  // How far the clock is between the last step and the next, 0 to 1.
  float blend() const;
  // A camera that moved with a body since the last frame (a chase camera placed from the
  // body's pose) is shifted along with the body's drawn pose, so the two stay together on
  // screen. Call after every tracked object of the frame has had its renderPose().
  engine::Vec3 followOffset(const engine::SceneObject& camera, const engine::Vec3& position);

  void physicsStep(float step) override;
  void endOfFrame() override;

 private:
  struct Entry {
    engine::Ref<const engine::SceneObject> object;
    engine::Mat4 previous;
    bool seen = false;
    engine::Vec3 lastFrame{0, 0, 0};               // where it was when last drawn
    engine::Vec3 moved{0, 0, 0};                   // since then
    engine::Vec3 shift{0, 0, 0};                   // drawn minus actual position this frame
    const engine::SceneObject* follows = nullptr;  // cameras: the body they move with
  };
  engine::Runtime& runtime_;
  Predicate tracked_;
  std::map<const engine::SceneObject*, Entry> entries_;
  std::map<const engine::SceneObject*, Entry> cameras_;
};

// Blends two rigid poses: positions along the line, rotations along the shorter arc; the
// scale is the later one's.
engine::Mat4 blendPoses(const engine::Mat4& from, const engine::Mat4& to, float t);

}  // namespace desktop
