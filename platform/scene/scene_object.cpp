/*
 * Keeps the object tree, in which an object is owned by its parent's children_ or, as a root, by
 * its scene's roots_; a move hands that ownership from one list to another. activeInHierarchy_
 * caches an object's own flag combined with those of all its ancestors, so a change of flag or
 * parent refreshes the whole subtree. In a live scene a changed result is reported to the
 * lifecycle once, for the topmost object.
 */
#include "engine/scene_object.h"

#include <algorithm>

#include "engine/component.h"
#include "engine/scene.h"
#include "platform/runtime.h"

namespace engine {

SceneObject::SceneObject(Scene& scene, SceneObject* parent, std::string name)
    : scene_(&scene),
      parent_(parent),
      name_(std::move(name)),
      activeInHierarchy_(parent ? parent->activeInHierarchy_ : true),
      transform_(*this) {}

SceneObject::~SceneObject() {
  // Children go before components so a child never outlives what it may point at above it.
  children_.clear();
  components_.clear();
}

void SceneObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  const bool before = activeInHierarchy_;
  refreshActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
  // Switching on an object under an inactive parent changes its own flag but not the result, so
  // nothing is reported.
  if (before != activeInHierarchy_ && scene_->isLive() && Runtime::exists())
    Runtime::current().lifecycle().activeChanged(*this);
}

void SceneObject::refreshActiveInHierarchy(bool parentActive) {
  activeInHierarchy_ = parentActive && activeSelf_;
  for (auto& child : children_) child->refreshActiveInHierarchy(activeInHierarchy_);
}

SceneObject* SceneObject::findChild(std::string_view name) const {
  for (auto& child : children_)
    if (child->name_ == name) return child.get();
  return nullptr;
}

// "A/B" looks for A among the children and then B below it. An empty path gives this object, and a
// missing part gives null.
SceneObject* SceneObject::findPath(std::string_view path) {
  SceneObject* at = this;
  while (at && !path.empty()) {
    const auto slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    at = at->findChild(part);
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return at;
}

std::size_t SceneObject::siblingIndex() const {
  const auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
  for (std::size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == this) return i;
  return 0;
}

SceneObject& SceneObject::createChild(std::string name) {
  children_.push_back(std::make_unique<SceneObject>(*scene_, this, std::move(name)));
  return *children_.back();
}

// The back link is set before the lifecycle hears of the component. In a scene that isn't live
// nothing is reported here.
void SceneObject::attach(std::unique_ptr<Component> component, std::uint8_t frameCallbacks) {
  component->object_ = this;
  component->frameCallbacks_ = frameCallbacks;
  components_.push_back(std::move(component));
  if (scene_->isLive() && Runtime::exists())
    Runtime::current().lifecycle().componentAttached(*components_.back());
}

// The child's parent_ still names the old parent afterwards; adopt or the caller must set it. Null
// means it wasn't a child.
std::unique_ptr<SceneObject> SceneObject::release(SceneObject& child) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [&](const auto& c) { return c.get() == &child; });
  if (it == children_.end()) return nullptr;
  auto owned = std::move(*it);
  children_.erase(it);
  return owned;
}

void SceneObject::adopt(std::unique_ptr<SceneObject> child) {
  child->parent_ = this;
  children_.push_back(std::move(child));
}

void SceneObject::setParent(SceneObject* parent, bool keepWorldPose) {
  if (parent == parent_ || parent == this) return;
  // Read while the old parent is still linked, since the world pose depends on it.
  const Vec3 position = transform_.position();
  const Quat rotation = transform_.rotation();
  // Holds this object between the two lists; without it, erasing the old entry would destroy the
  // object in mid-move.
  std::unique_ptr<SceneObject> self;
  if (parent_) {
    self = parent_->release(*this);
  } else {
    auto& roots = scene_->roots_;
    auto it = std::find_if(roots.begin(), roots.end(), [&](auto& r) { return r.get() == this; });
    self = std::move(*it);
    roots.erase(it);
  }
  if (parent) {
    parent->adopt(std::move(self));
  } else {
    parent_ = nullptr;
    scene_->roots_.push_back(std::move(self));
  }
  // The local values are unchanged but the parent isn't, so the cached world pose must be dropped
  // before it is used again.
  transform_.changed();
  if (keepWorldPose) transform_.setPositionAndRotation(position, rotation);
  const bool before = activeInHierarchy_;
  refreshActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
  if (before != activeInHierarchy_ && scene_->isLive() && Runtime::exists())
    Runtime::current().lifecycle().activeChanged(*this);
}

// Moves the whole tree this object belongs to, starting from its root, so that tearing down the
// old scene no longer reaches it.
void SceneObject::keepAcrossSceneLoads() {
  SceneObject* root = this;
  while (root->parent_) root = root->parent_;
  if (!Runtime::exists()) return;
  Scene& kept = Runtime::current().keptScene();
  if (root->scene_ == &kept) return;
  auto& roots = root->scene_->roots_;
  auto it = std::find_if(roots.begin(), roots.end(), [&](auto& r) { return r.get() == root; });
  if (it == roots.end()) return;
  auto owned = std::move(*it);
  roots.erase(it);
  // Every descendant holds its own scene pointer, so the full tree is walked, not just the root.
  std::vector<SceneObject*> stack{root};
  while (!stack.empty()) {
    SceneObject* o = stack.back();
    stack.pop_back();
    o->scene_ = &kept;
    for (auto& c : o->children_) stack.push_back(c.get());
  }
  kept.roots_.push_back(std::move(owned));
}

SceneObject& Scene::createObject(std::string name) {
  roots_.push_back(std::make_unique<SceneObject>(*this, nullptr, std::move(name)));
  return *roots_.back();
}

Scene::~Scene() {
  // Clearing here destroys the objects while the scene's other members still exist.
  roots_.clear();
}

}  // namespace engine
