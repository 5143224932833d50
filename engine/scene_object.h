#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/ref.h"
#include "engine/transform.h"

namespace engine {

class Component;
class Scene;

// A node of a scene: name, tag, active flag, transform, children and components. It owns its
// children and components; everything else refers to it through Ref.
class SceneObject : public Tracked {
 public:
  SceneObject(Scene& scene, SceneObject* parent, std::string name);
  ~SceneObject() override;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  bool compareTag(std::string_view tag) const { return tag_ == tag; }

  // Own flag, and the flag as it works: active only when every ancestor is active too.
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene& scene() const { return *scene_; }
  SceneObject* parent() const { return parent_; }
  // Moves this object under another parent (nullptr: a root of its scene), keeping the world
  // pose when asked.
  void setParent(SceneObject* parent, bool keepWorldPose = true);

  std::size_t childCount() const { return children_.size(); }
  SceneObject& child(std::size_t index) const { return *children_.at(index); }
  SceneObject* findChild(std::string_view name) const;
  // Finds a descendant by a '/'-separated path of names, inactive ones included.
  SceneObject* findPath(std::string_view path);
  std::size_t siblingIndex() const;
  SceneObject& createChild(std::string name);

  template <class T, class... Args>
  T& addComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    attach(std::move(owned), T::template frameCallbacksOf<T>());
    return ref;
  }
  template <class T>
  T* component() const {
    for (auto& c : components_)
      if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
    return nullptr;
  }
  template <class T>
  T* componentInChildren(bool includeInactive = false) {
    if ((includeInactive || activeInHierarchy_))
      if (auto* own = component<T>()) return own;
    for (auto& c : children_)
      if (auto* found = c->componentInChildren<T>(includeInactive)) return found;
    return nullptr;
  }
  template <class T>
  std::vector<T*> componentsInChildren(bool includeInactive = false) {
    std::vector<T*> out;
    collect<T>(out, includeInactive);
    return out;
  }
  template <class T>
  T* componentInParent() {
    for (SceneObject* o = this; o; o = o->parent_)
      if (auto* found = o->component<T>()) return found;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Marks this root object to be kept when a scene load replaces its scene.
  void keepAcrossSceneLoads();
  bool isPendingDestroy() const { return pendingDestroy_; }

 private:
  friend class Scene;
  friend class Runtime;
  friend class Component;
  template <class T>
  void collect(std::vector<T*>& out, bool includeInactive) {
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto& c : components_)
      if (auto* typed = dynamic_cast<T*>(c.get())) out.push_back(typed);
    for (auto& c : children_) c->collect<T>(out, includeInactive);
  }
  void attach(std::unique_ptr<Component> component, std::uint8_t frameCallbacks);
  void refreshActiveInHierarchy(bool parentActive);
  std::unique_ptr<SceneObject> release(SceneObject& child);
  void adopt(std::unique_ptr<SceneObject> child);

  Scene* scene_;
  SceneObject* parent_;
  std::string name_;
  std::string tag_ = "Untagged";
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool pendingDestroy_ = false;
  Transform transform_;
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
