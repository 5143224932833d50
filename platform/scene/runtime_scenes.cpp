/*
 * Scene changes meet in processLoads: it swaps in the scene that loadNow asked for, runs one
 * recipe step of a background load, or activates a load that is ready. The request functions just
 * record what is wanted, so the running scene stays whole until then, and replaceActiveScene does
 * the swap. The lookups walk the active scene's roots and then the kept scene's, and return no
 * object that is pending destruction. Copies of templates are built under a hold and woken
 * afterwards, if their scene is live.
 */
#include <algorithm>

#include "engine/log.h"
#include "engine/template.h"
#include "platform/runtime.h"

namespace engine {

// A scene staged one recipe step per frame while the current scene keeps running.
class BackgroundLoad : public SceneLoad {
 public:
  // A null recipe makes a bare handle: no scene is created and staged() is true from the start.
  BackgroundLoad(const SceneRecipe* recipe, std::string name, bool allow)
      : recipe_(recipe), name_(std::move(name)), allow_(allow) {
    if (recipe_) staged_ = std::make_unique<Scene>(name_);
  }
  float progress() const override {
    if (done_) return 1.0f;
    if (staged()) return 0.9f;  // exactly: callers compare against the ready point
    // With 3 of 4 steps run this gives 0.9 * 3 / 4 = 0.675. The size can't be zero here, because
    // an empty recipe already counts as staged.
    return 0.9f * static_cast<float>(step_) / static_cast<float>(recipe_->steps.size());
  }
  bool isDone() const override { return done_; }
  bool activationAllowed() const override { return allow_; }
  void allowActivation(bool allow) override { allow_ = allow; }
  const std::string& sceneName() const override { return name_; }

  bool staged() const { return !recipe_ || step_ >= recipe_->steps.size(); }
  // Call this only while staged() is false and the load isn't abandoned: it indexes the step list
  // unchecked and dereferences staged_. The counter moves on before the step runs.
  void stageNextStep() { recipe_->steps[step_++](*staged_); }
  // Frees the half-built scene at once, but the entry stays in loads_ until processLoads sweeps it
  // out, so a loop over loads_ may call this.
  void abandon() {
    abandoned_ = true;
    staged_.reset();
  }
  bool abandoned() const { return abandoned_; }
  void finish() { done_ = true; }
  std::unique_ptr<Scene> takeScene() { return std::move(staged_); }

 private:
  // Not owned: it points into the runtime's build list, whose elements must stay in place while
  // the load is under way.
  const SceneRecipe* recipe_;
  std::string name_;
  bool allow_;
  std::size_t step_ = 0;
  bool done_ = false;
  bool abandoned_ = false;
  std::unique_ptr<Scene> staged_;
};

namespace {
const SceneRecipe* findRecipe(const std::vector<SceneRecipe>& list, const std::string& name) {
  for (const auto& r : list)
    if (r.name == name) return &r;
  return nullptr;
}
}  // namespace

// The switch waits for the next processLoads, so the caller's own scene outlives this call. A
// second request before then replaces the first.
void Runtime::loadNow(const std::string& name) {
  if (!hasScene(name)) {
    Log::error("Scene '" + name + "' is not in the build list");
    return;
  }
  pendingLoad_ = name;
}

std::shared_ptr<SceneLoad> Runtime::loadInBackground(const std::string& name, bool allow) {
  const SceneRecipe* recipe = findRecipe(buildList_, name);
  if (!recipe) Log::error("Scene '" + name + "' is not in the build list");
  auto load = std::make_shared<BackgroundLoad>(recipe, name, allow);
  // A load without a recipe must stay out of the queue: it would count as staged, and processLoads
  // would hand its null scene to replaceActiveScene.
  if (recipe) loads_.push_back(load);
  return load;
}

// Cancels unfinished background loads of this name and leaves the active scene alone. The handle
// it returns is already done.
std::shared_ptr<SceneLoad> Runtime::unloadInBackground(const std::string& name) {
  for (auto& load : loads_)
    if (load->sceneName() == name && !load->isDone()) load->abandon();
  auto handle = std::make_shared<BackgroundLoad>(nullptr, name, true);
  handle->finish();
  return handle;
}

// Runs the whole recipe in one go. The lookup result is used unchecked, so the name must be in the
// build list; loadNow turns others away.
std::unique_ptr<Scene> Runtime::buildScene(const std::string& name) {
  auto scene = std::make_unique<Scene>(name);
  for (const auto& step : findRecipe(buildList_, name)->steps) step(*scene);
  return scene;
}

// The old scene is torn down while active_ still points to it, and the assignment then destroys
// it. live_ is set before the roots are activated, so components attached during activation are
// reported to the lifecycle.
void Runtime::replaceActiveScene(std::unique_ptr<Scene> next) {
  if (active_) teardownScene(*active_);
  active_ = std::move(next);
  active_->live_ = true;
  Log::info("Scene " + active_->name() + " is active");
  // A root may leave for the kept scene while we walk (keepAcrossSceneLoads when created).
  for (const Ref<SceneObject>& root : childrenOf(active_->roots_))
    if (root) activateTree(*root);
}

void Runtime::processLoads() {
  if (!pendingLoad_.empty()) {
    // The request is taken out before the scene is built, so a loadNow made by the new scene's
    // code is kept for the next call instead of being cleared.
    const std::string name = std::move(pendingLoad_);
    pendingLoad_.clear();
    replaceActiveScene(buildScene(name));
  }
  // At most one background load takes over per call; others that are ready wait, still staged, for
  // a later one.
  bool activated = false;
  for (auto& load : loads_) {
    if (load->abandoned() || load->isDone()) continue;
    // Staging and activation fall in separate calls: a recipe of 3 steps needs three calls to
    // stage and a fourth to activate.
    if (!load->staged()) {
      load->stageNextStep();
    } else if (load->activationAllowed() && !activated) {
      activated = true;
      // Marked done first, so code run by the new scene sees a finished load, and unloading that
      // name from there doesn't abandon it.
      load->finish();
      replaceActiveScene(load->takeScene());
    }
  }
  std::erase_if(loads_, [](auto& l) { return l->abandoned() || l->isDone(); });
}

// A snapshot of plain pointers, active scene first, so the lookups prefer its objects to kept
// ones. There may be no active scene yet.
std::vector<SceneObject*> Runtime::rootObjects() const {
  std::vector<SceneObject*> roots;
  if (active_)
    for (auto& r : active_->roots_) roots.push_back(r.get());
  for (auto& r : kept_->roots_) roots.push_back(r.get());
  return roots;
}

namespace {
// Parents are visited before their children, and the first object that visit accepts ends the
// walk. Skipping an object skips everything below it too.
template <class Visit>
SceneObject* depthFirst(SceneObject& object, bool includeInactive, const Visit& visit) {
  if (object.isPendingDestroy()) return nullptr;
  if (!includeInactive && !object.activeInHierarchy()) return nullptr;
  if (visit(object)) return &object;
  for (std::size_t i = 0; i < object.childCount(); ++i)
    if (SceneObject* found = depthFirst(object.child(i), includeInactive, visit)) return found;
  return nullptr;
}

template <class Visit>
SceneObject* searchAll(bool includeInactive, const Visit& visit) {
  for (SceneObject* root : Runtime::current().rootObjects())
    if (SceneObject* found = depthFirst(*root, includeInactive, visit)) return found;
  return nullptr;
}
}  // namespace

SceneObject* findWithTag(const std::string& tag) {
  return searchAll(false, [&](SceneObject& o) { return o.tag() == tag; });
}

std::vector<SceneObject*> findAllWithTag(const std::string& tag) {
  std::vector<SceneObject*> all;
  // The visitor refuses every object, so the walk runs to the end and gathers matches in tree
  // order.
  searchAll(false, [&](SceneObject& o) {
    if (o.tag() == tag) all.push_back(&o);
    return false;
  });
  return all;
}

SceneObject* findByName(const std::string& name) {
  return searchAll(false, [&](SceneObject& o) { return o.name() == name; });
}

namespace {
bool pendingInChain(const SceneObject* object) {
  for (; object; object = object->parent())
    if (object->isPendingDestroy()) return true;
  return false;
}

SceneObject* findByPathIncludingPending(const std::string& path) {
  if (path.starts_with("//")) {
    // "//Name/child/...": the first object called Name that has the rest of the path below it,
    // so a name used in several places still leads to the one meant.
    const std::string rest = path.substr(2);
    // For "//Car/Wheel" name is "Car" and below is "Wheel"; without a slash the whole rest is the
    // name.
    const auto slash = rest.find('/');
    const std::string name = rest.substr(0, slash);
    const std::string below = slash == std::string::npos ? "" : rest.substr(slash + 1);
    SceneObject* found = nullptr;
    // Paths reach inactive objects too, unlike the searches by tag and by name.
    searchAll(true, [&](SceneObject& o) {
      if (o.name() != name) return false;
      found = below.empty() ? &o : o.findPath(below);
      return found != nullptr;
    });
    return found;
  }
  const std::string trimmed = path.starts_with("/") ? path.substr(1) : path;
  const auto slash = trimmed.find('/');
  const std::string rootName = trimmed.substr(0, slash);
  // Roots may share a name, so one that lacks the rest of the path is passed over for the next.
  for (SceneObject* root : Runtime::current().rootObjects()) {
    if (root->name() != rootName || root->isPendingDestroy()) continue;
    if (slash == std::string::npos) return root;
    if (SceneObject* found = root->findPath(trimmed.substr(slash + 1))) return found;
  }
  return nullptr;
}
}  // namespace

SceneObject* findByPath(const std::string& path) {
  SceneObject* found = findByPathIncludingPending(path);
  // findPath doesn't look at pending marks, so the object and all its parents are checked here.
  return pendingInChain(found) ? nullptr : found;
}

SceneObject& Runtime::placeCopy(Scene& scene, SceneObject* parent, const Template& recipe,
                                const Vec3& position, const Quat& rotation) {
  SceneObject* root = nullptr;
  // The pose is set before the recipe's build runs, so build code can read the final position.
  buildHeld([&] {
    root = parent ? &parent->createChild(recipe.name) : &scene.createObject(recipe.name);
    root->transform().setPositionAndRotation(position, rotation);
    if (recipe.build) recipe.build(*root);
  });
  // Under an inactive parent, or in a scene that isn't live, the copy is left unactivated.
  if (scene.isLive() && root->activeInHierarchy()) activateTree(*root);
  return *root;
}

SceneObject& placeCopy(const Template& recipe, const Vec3& position, const Quat& rotation,
                       SceneObject* parent) {
  Runtime& runtime = Runtime::current();
  // Without a parent the copy becomes a root of the active scene, which must exist.
  Scene& scene = parent ? parent->scene() : *runtime.activeScene();
  return runtime.placeCopy(scene, parent, recipe, position, rotation);
}

SceneObject& placeCopyIn(Scene& scene, const Template& recipe, const Vec3& position,
                         const Quat& rotation) {
  return Runtime::current().placeCopy(scene, nullptr, recipe, position, rotation);
}

// The template's own pose is applied as a world pose, even under a parent.
SceneObject& placeCopy(const Template& recipe, SceneObject* parent) {
  return placeCopy(recipe, recipe.position, recipe.rotation, parent);
}

}  // namespace engine
