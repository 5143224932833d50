/*
 * Decides when components receive their created, enabled, disabled and destroyed callbacks, and
 * when objects are removed. Activation walks a tree from parent to children, and destruction is
 * queued, then carried out by processDestroys. The flags created_, live_ and destroyed_ are set
 * before the matching callback runs, so a callback that re-enters this code sees the new state.
 * User callbacks go through guarded.
 */
#include <algorithm>

#include "engine/log.h"
#include "platform/runtime.h"

namespace engine {

void Runtime::componentAttached(Component& component) {
  if (holdActivation_ > 0) return;
  if (component.object().activeInHierarchy()) createAndEnable(component);
}

// Holds may nest, so a counter is used, and it is restored even when build throws. Components
// attached meanwhile get no callbacks until activateTree is called after the outermost hold ends.
void Runtime::buildHeld(const std::function<void()>& build) {
  ++holdActivation_;
  try {
    build();
  } catch (...) {
    --holdActivation_;
    throw;
  }
  --holdActivation_;
}

void Runtime::activateTree(SceneObject& root) {
  if (holdActivation_ == 0) deliverActivation(root);
}

void Runtime::activeChanged(SceneObject& object) {
  if (holdActivation_ > 0) return;
  if (object.activeInHierarchy()) {
    deliverActivation(object);
  } else {
    deliverDeactivation(object);
  }
}

// live_ records that the enabled callback was sent without a disabled one since, which keeps the
// two paired.
void Runtime::enabledChanged(Component& c) {
  if (c.destroyed_) return;
  if (c.enabled_ && c.object().activeInHierarchy() && !c.live_) {
    c.live_ = true;
    guarded(c, "enabled callback", [&c] { c.onEnabled(); });
    if (!c.started_) pendingStarts_.push_back(&c);
  } else if (!c.enabled_ && c.live_) {
    c.live_ = false;
    guarded(c, "disabled callback", [&c] { c.onDisabled(); });
  }
}

void Runtime::createAndEnable(Component& c) {
  if (c.destroyed_) return;
  if (!c.created_) {
    c.created_ = true;
    registerCreated(c);
    guarded(c, "created callback", [&c] { c.onCreated(); });
  }
  // onCreated may have destroyed, disabled, deactivated or already enabled this component, so
  // everything is checked again.
  if (c.destroyed_ || c.live_ || !c.enabled_ || !c.object().activeInHierarchy()) return;
  c.live_ = true;
  guarded(c, "enabled callback", [&c] { c.onEnabled(); });
  if (!c.started_) pendingStarts_.push_back(&c);
}

void Runtime::deliverActivation(SceneObject& object) {
  // An index loop: a callback may add components while we walk.
  for (std::size_t i = 0; i < object.components_.size() && object.activeInHierarchy(); ++i)
    createAndEnable(*object.components_[i]);
  // Callbacks may also move or destroy children, so walk the ones there were at the start.
  for (const Ref<SceneObject>& child : childrenOf(object.children_))
    if (child && object.activeInHierarchy()) deliverActivation(*child);
}

// Takes references rather than pointers so that the caller can notice a child destroyed during the
// walk.
std::vector<Ref<SceneObject>> Runtime::childrenOf(
    const std::vector<std::unique_ptr<SceneObject>>& children) {
  std::vector<Ref<SceneObject>> snapshot;
  snapshot.reserve(children.size());
  for (const auto& c : children) snapshot.emplace_back(c.get());
  return snapshot;
}

void Runtime::deliverDeactivation(SceneObject& object) {
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    if (!c.live_) continue;
    c.live_ = false;
    guarded(c, "disabled callback", [&c] { c.onDisabled(); });
    // Deactivating the object stops the component's tasks, but merely disabling the component
    // through enabledChanged does not. Delayed calls are left in place by both.
    stopTasksOf(c);
  }
  for (std::size_t i = 0; i < object.children_.size(); ++i)
    deliverDeactivation(*object.children_[i]);
}

void Runtime::requestDestroy(SceneObject& object, double delay) {
  if (object.pendingDestroy_) return;
  // Only an immediate request marks the object, so it can still overtake a delayed one queued
  // earlier.
  if (delay <= 0) object.pendingDestroy_ = true;
  destroys_.push_back({Ref<SceneObject>(object), nullptr, clock_.scaledTime + delay});
}

void Runtime::requestDestroy(Component& component) {
  destroys_.push_back({nullptr, Ref<Component>(component), clock_.scaledTime});
}

void Runtime::processDestroys() {
  std::vector<PendingDestroy> later;
  std::vector<PendingDestroy> now;
  // Due requests are split off before any callback runs, so a destroy requested by a callback
  // waits for the next processDestroys. The small tolerance absorbs rounding in the clock.
  for (auto& d : destroys_) (d.due <= clock_.scaledTime + 1e-9 ? now : later).push_back(d);
  destroys_ = std::move(later);
  for (auto& d : now) {
    if (SceneObject* o = d.object.get()) {
      teardownObject(*o);
      deleteObject(*o);
    } else if (Component* c = d.component.get()) {
      teardownComponent(*c);
      auto& list = c->object().components_;
      list.erase(std::remove_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; }),
                 list.end());
    }
  }
}

void Runtime::teardownComponent(Component& c) {
  if (c.destroyed_) return;
  // Set first so that a nested teardown returns at once and callbacks can't enable the component
  // again.
  c.destroyed_ = true;
  if (c.live_) {
    c.live_ = false;
    guarded(c, "disabled callback", [&c] { c.onDisabled(); });
  }
  // A component that was never created gets no destroyed callback and has no registry entry to
  // clear.
  if (c.created_) {
    guarded(c, "destroyed callback", [&c] { c.onDestroyed(); });
    if (c.registryIndex_ < registry_.size() && registry_[c.registryIndex_] == &c) {
      // The slot is emptied rather than erased, because erasing would shift the indices other
      // components hold.
      registry_[c.registryIndex_] = nullptr;
      registryHasGaps_ = true;
    }
  }
  stopTasksOf(c);
  cancelDelayedCalls(c);
  // Without this a start could still be delivered to a component that is gone.
  pendingStarts_.erase(std::remove(pendingStarts_.begin(), pendingStarts_.end(), &c),
                       pendingStarts_.end());
}

// Notifies the whole subtree, parent before children, while its objects still exist; deleteObject
// removes them afterwards.
void Runtime::teardownObject(SceneObject& object) {
  object.pendingDestroy_ = true;
  for (std::size_t i = 0; i < object.components_.size(); ++i)
    teardownComponent(*object.components_[i]);
  for (std::size_t i = 0; i < object.children_.size(); ++i) teardownObject(*object.children_[i]);
}

void Runtime::deleteObject(SceneObject& object) {
  if (object.parent_) {
    object.parent_->release(object);
    return;
  }
  auto& roots = object.scene_->roots_;
  auto it = std::find_if(roots.begin(), roots.end(), [&](auto& r) { return r.get() == &object; });
  if (it != roots.end()) roots.erase(it);
}

void Runtime::teardownScene(Scene& scene) {
  // Services hear about the unload while the scene is still intact. The roots are then all torn
  // down before the list is cleared, so a destroyed callback can still reach objects under another
  // root.
  for (auto& s : services_) s->sceneUnloading(scene);
  for (std::size_t i = 0; i < scene.roots_.size(); ++i) teardownObject(*scene.roots_[i]);
  scene.roots_.clear();
}

}  // namespace engine
