/*
 * Drives the main loop, one frame at a time, over the clock, the registered components and the
 * services. A frame advances the clock, starts new components, takes the physics steps that are
 * due, then runs frame callbacks, tasks and delayed calls, and leaves scene loads, destruction and
 * the preference commit to the end. Components sit in one registry, and a list per callback kind
 * holds their slot numbers; emptied slots stay as null until the end of the frame, when both are
 * compacted together.
 */
#include "platform/runtime.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

#include "engine/log.h"
#include "platform/store/data_folder.h"
#include "platform/store/store_notice.h"

namespace engine {

namespace {
Runtime* g_current = nullptr;
// Beyond this many steps in one frame the loop gives up catching up, so a long stall cannot
// snowball into ever longer frames.
constexpr int kMaxPhysicsStepsPerFrame = 16;

// mkdtemp overwrites the X's in place and creates the folder, so the pattern must be writable and
// afterwards holds the real path.
std::filesystem::path makeTemporaryDataDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "offroad-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary data folder");
  return pattern;
}
}  // namespace

// Remembers the runtime that was current so the destructor can restore it; nested runtimes must
// therefore be destroyed in reverse order.
Runtime::Runtime(RuntimeConfig config)
    : config_(std::move(config)), random_(config_.seed), previous_(g_current) {
  if (config_.dataDir.empty()) {
    dataDir_ = makeTemporaryDataDir();
    ownsDataDir_ = true;
  } else {
    dataDir_ = config_.dataDir;
    std::filesystem::create_directories(dataDir_);
  }
  g_current = this;
  kept_ = std::make_unique<Scene>("KeptAcrossLoads");
  kept_->live_ = true;
  DataFolder(dataDir_).removeStaleTemporaries();
  preferences_ = openPreferenceStore(dataDir_);
  // A phone in flight mode, so the game's offline paths can be played on purpose.
  const auto offline = config_.settings.find("device.offline");
  if (offline != config_.settings.end() && offline->second == "1")
    device_.reachability = Reachability::NotReachable;
  if (const std::string notice = preferences_->playerNotice(); !notice.empty())
    showStoreNotice(*kept_, notice);
}

// The order matters: quit callbacks run while everything still exists, and scenes are torn down
// before the services and preferences that their components may use.
Runtime::~Runtime() {
  applicationQuit();
  loads_.clear();
  if (active_) teardownScene(*active_);
  teardownScene(*kept_);
  active_.reset();
  kept_.reset();
  tasks_.clear();
  calls_.clear();
  services_.clear();
  preferences_.reset();
  if (ownsDataDir_) {
    // The error-code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(dataDir_, ignored);
  }
  g_current = previous_;
}

Runtime& Runtime::current() {
  if (!g_current) throw std::logic_error("no engine runtime is running");
  return *g_current;
}

bool Runtime::exists() {
  return g_current != nullptr;
}

void Runtime::reportFailure(const Component& component, const char* what, const char* message) {
  const std::string name = component.object_ ? component.object_->name() : std::string("?");
  Log::error("Exception in " + std::string(what) + " of " + name + ": " + message);
}

void Runtime::addScene(SceneRecipe recipe) {
  // A recipe whose name is already listed replaces the old one in place, so the list's order, and
  // with it the default first scene, is kept.
  auto it = std::find_if(buildList_.begin(), buildList_.end(),
                         [&](const SceneRecipe& r) { return r.name == recipe.name; });
  if (it != buildList_.end()) {
    *it = std::move(recipe);
  } else {
    buildList_.push_back(std::move(recipe));
  }
}

bool Runtime::hasScene(const std::string& name) const {
  return std::any_of(buildList_.begin(), buildList_.end(),
                     [&](const SceneRecipe& r) { return r.name == name; });
}

std::vector<std::string> Runtime::buildList() const {
  std::vector<std::string> names;
  for (const auto& r : buildList_) names.push_back(r.name);
  return names;
}

void Runtime::start(const std::string& firstScene) {
  if (buildList_.empty()) throw std::logic_error("the build list is empty");
  loadNow(firstScene.empty() ? buildList_.front().name : firstScene);
  processLoads();
}

void Runtime::frame() {
  frame(config_.frameDuration);
}

void Runtime::frame(float realDuration) {
  beginFrame(realDuration);
  runPendingStarts();
  runPhysics();
  // Runs again so that components created during a physics step are started before this frame's
  // callbacks.
  runPendingStarts();
  forEachLive(Component::kFrame, &Component::onFrame, "frame callback");
  runTasks();
  runDelayedCalls();
  forEachLive(Component::kAfterFrame, &Component::onAfterFrame, "after-frame callback");
  forEachLive(Component::kGuiPass, &Component::onGuiPass, "GUI pass");
  processLoads();
  processDestroys();
  for (auto& s : services_) s->endOfFrame();
  // The frame's writes become durable together: one disk flush, however many the frame made.
  preferences_->commitFrame();
  endInputFrame();
  if (registryHasGaps_) compactRegistry();
  if (quitRequested_) applicationQuit();
}

void Runtime::runFrames(int count) {
  for (int i = 0; i < count && !quitRequested_; ++i) frame();
}

void Runtime::runSeconds(double seconds) {
  // The tolerance absorbs rounding: sixty frames of 1/60 may sum to just under 1, which would
  // otherwise cost an extra frame.
  const double end = clock_.realTime + seconds - 1e-9;
  while (clock_.realTime < end && !quitRequested_) frame();
}

void Runtime::prepareDrawing() {
  forEachLive(Component::kBeforeDraw, &Component::onBeforeDraw, "before-draw callback");
}

void Runtime::quitApplication() {
  quitRequested_ = true;
}

void Runtime::applicationQuit() {
  if (quitDelivered_) return;
  quitDelivered_ = true;
  // Indexed, with the size read again on each pass, because a quit callback may add components and
  // reallocate the registry.
  for (std::size_t i = 0; i < registry_.size(); ++i) {
    Component* c = registry_[i];
    if (c && !c->destroyed_) guarded(*c, "quit callback", [c] { c->onApplicationQuit(); });
  }
  // What the quit callbacks wrote is durable before the process can end.
  preferences_->flush();
}

void Runtime::beginFrame(float realDuration) {
  ++clock_.frameCount;
  clock_.unscaledFrameDuration = realDuration;
  // A time scale of 0 stops scaled time and physics, while realTime below still advances.
  clock_.frameDuration = realDuration * clock_.timeScale;
  clock_.realTime += realDuration;
  clock_.scaledTime += clock_.frameDuration;
  for (auto& s : services_) s->beginFrame();
}

void Runtime::runPhysics() {
  const double step = config_.physicsStep;
  clock_.physicsAccumulator += clock_.frameDuration;
  int steps = 0;
  // With a step of 0.02, a frame of 0.05 takes two steps and leaves 0.01 for later; the tolerance
  // lets a step run when rounding leaves the sum a hair short.
  while (clock_.physicsAccumulator >= step - 1e-9) {
    clock_.physicsAccumulator -= step;
    // A seventeenth step is not run; the remaining backlog is dropped, so the simulation falls
    // behind real time.
    if (++steps > kMaxPhysicsStepsPerFrame) {
      clock_.physicsAccumulator = 0;
      break;
    }
    clock_.inPhysicsStep = true;
    forEachLive(Component::kPhysicsStep, &Component::onPhysicsStep, "physics step");
    // A service created during a step can grow the vector, which would invalidate iterators.
    for (std::size_t i = 0; i < services_.size(); ++i)
      services_[i]->physicsStep(config_.physicsStep);
    clock_.inPhysicsStep = false;
  }
}

void Runtime::registerCreated(Component& component) {
  const auto slot = static_cast<std::uint32_t>(registry_.size());
  component.registryIndex_ = slot;
  registry_.push_back(&component);
  for (std::size_t list = 0; list < callbackSlots_.size(); ++list)
    if (component.frameCallbacks_ & (1u << list)) callbackSlots_[list].push_back(slot);
}

void Runtime::forEachLive(Component::FrameCallback which, void (Component::*callback)(),
                          const char* what) {
  const std::vector<std::uint32_t>& slots = callbackSlots_[std::countr_zero(unsigned(which))];
  // Fetching a few components ahead keeps a big scene's pass from waiting on memory for each
  // one in turn.
  constexpr std::size_t kAhead = 16;
  // Counted once, so components registered during the pass wait for a later one.
  const std::size_t count = slots.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (i + kAhead < count) __builtin_prefetch(registry_[slots[i + kAhead]]);
    Component* c = registry_[slots[i]];
    if (c && c->live_ && c->started_) guarded(*c, what, [c, callback] { (c->*callback)(); });
  }
}

void Runtime::runPendingStarts() {
  while (!pendingStarts_.empty()) {
    // Taken out as a batch because onStart may queue more components; the outer loop goes on until
    // none are left.
    std::vector<Component*> batch;
    batch.swap(pendingStarts_);
    for (Component* c : batch) {
      if (!c->live_ || c->started_) continue;
      // Set before the call, so a start that throws is not tried again.
      c->started_ = true;
      guarded(*c, "start", [c] { c->onStart(); });
    }
  }
}

void Runtime::endInputFrame() {
  input_.wentDown.clear();
  input_.wentUp.clear();
  input_.back = false;
}

// Closes the gaps without changing the order. For slots A, null, B, the component B moves from 2
// to 1 and a list holding 0, 1, 2 becomes 0, 1. It renumbers slots, so it must not run while
// forEachLive is walking a list.
void Runtime::compactRegistry() {
  constexpr auto kGone = static_cast<std::uint32_t>(-1);
  std::vector<std::uint32_t> moved(registry_.size(), kGone);
  std::uint32_t next = 0;
  for (std::size_t i = 0; i < registry_.size(); ++i) {
    Component* c = registry_[i];
    if (!c) continue;
    c->registryIndex_ = next;
    moved[i] = next;
    registry_[next++] = c;
  }
  registry_.resize(next);
  for (auto& slots : callbackSlots_) {
    // Dead slots are erased while the list still holds old numbers, since moved is indexed by
    // those.
    std::erase_if(slots, [&](std::uint32_t slot) { return moved[slot] == kGone; });
    for (std::uint32_t& slot : slots) slot = moved[slot];
  }
  registryHasGaps_ = false;
}

}  // namespace engine
