/*
 * Pins down when the engine calls a component's callbacks, and in which order, as objects are
 * created, switched on and off, placed from templates and destroyed. Recorder components append a
 * line to one shared list for each callback, and the tests compare that list with the exact
 * sequence expected. Many tests clear the list halfway, so that only the events of the next step
 * are compared. Further tests cover finding objects by tag, name or path, and which per-frame
 * callbacks a class is registered for.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/template.h"
#include "tests/support/test_world.h"

namespace {

// Shared by all recorders and kept from test to test, so it has to be emptied before each one.
// Being global, it outlives every world whose components write to it.
std::vector<std::string> g_events;

// Writes "label:callback" for each call it gets. The label tells several recorders in one test
// apart, and plain ones use "r".
class Recorder : public engine::Component {
 public:
  explicit Recorder(std::string label = "r") : label_(std::move(label)) {}
  void onCreated() override { note("created"); }
  void onStart() override { note("start"); }
  void onEnabled() override { note("enabled"); }
  void onDisabled() override { note("disabled"); }
  void onFrame() override { note("frame"); }
  void onAfterFrame() override { note("after"); }
  void onDestroyed() override { note("destroyed"); }

 private:
  void note(const char* what) { g_events.push_back(label_ + ":" + what); }
  std::string label_;
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { g_events.clear(); }
  TestWorld world;
};

TEST_F(LifecycleTest, CreatedThenEnabledThenStartBeforeFirstFrame) {
  // The function given here builds the scene's objects. By the time start() returns they have been
  // created and enabled, but onStart waits for the first frame.
  world.addScene("S", [](engine::Scene& s) { s.createObject("A").addComponent<Recorder>(); });
  world.start();
  EXPECT_EQ(g_events, (std::vector<std::string>{"r:created", "r:enabled"}));
  world.runFrames(1);
  EXPECT_EQ(g_events,
            (std::vector<std::string>{"r:created", "r:enabled", "r:start", "r:frame", "r:after"}));
}

TEST_F(LifecycleTest, InactiveObjectIsCreatedOnFirstActivation) {
  engine::SceneObject& root = world.startWithObject();
  engine::SceneObject& child = root.createChild("Child");
  // Switched off before the component is added, so that adding it can't run the created callback.
  child.setActive(false);
  child.addComponent<Recorder>();
  world.runFrames(1);
  EXPECT_TRUE(g_events.empty());

  root.setActive(false);
  // The child's own flag is now on, but what counts is whether all its parents are active too.
  child.setActive(true);  // still under an inactive parent
  EXPECT_TRUE(g_events.empty());
  root.setActive(true);
  EXPECT_EQ(g_events, (std::vector<std::string>{"r:created", "r:enabled"}));

  g_events.clear();
  // Created runs once in a component's life; later switches bring just disabled and enabled.
  root.setActive(false);
  root.setActive(true);
  EXPECT_EQ(g_events, (std::vector<std::string>{"r:disabled", "r:enabled"}));
}

TEST_F(LifecycleTest, DisabledComponentStartsOnlyOnceEnabled) {
  engine::SceneObject& root = world.startWithObject();
  // On an active object the component is created and enabled before addComponent returns, so the
  // next line adds "disabled" to the list.
  auto& r = root.addComponent<Recorder>();
  r.setEnabled(false);
  world.runFrames(2);
  EXPECT_EQ(g_events, (std::vector<std::string>{"r:created", "r:enabled", "r:disabled"}));
  g_events.clear();
  // The two frames run while it was disabled didn't use up its start: onStart comes in the first
  // frame after it is enabled.
  r.setEnabled(true);
  world.runFrames(1);
  EXPECT_EQ(g_events, (std::vector<std::string>{"r:enabled", "r:start", "r:frame", "r:after"}));
}

// Adds a new object to the scene while the engine is still handing out created callbacks, which
// must neither skip the new object nor call it twice.
class Spawner : public engine::Component {
 public:
  void onCreated() override {
    // Static, so the template is built once and outlives the callback that uses it.
    static const engine::Template kChild{
        "Spawned", [](engine::SceneObject& o) { o.addComponent<Recorder>("spawned"); }};
    engine::placeCopy(kChild, {1, 2, 3}, engine::kIdentity);
  }
};

TEST_F(LifecycleTest, ObjectsPlacedInsideCreatedCallbackGetTheirOwnCallbacks) {
  world.addScene("S", [](engine::Scene& s) { s.createObject("A").addComponent<Spawner>(); });
  world.start();
  world.runFrames(1);
  // The spawner itself records nothing, so the whole list comes from the object it placed.
  EXPECT_EQ(g_events,
            (std::vector<std::string>{"spawned:created", "spawned:enabled", "spawned:start",
                                      "spawned:frame", "spawned:after"}));
  engine::SceneObject* spawned = world.find("Spawned");
  ASSERT_NE(spawned, nullptr);
  EXPECT_EQ(spawned->transform().position(), engine::Vec3(1, 2, 3));
}

TEST_F(LifecycleTest, TemplateFieldsAreSetBeforeCreatedRuns) {
  // Copies in onCreated what the recipe has set. A result of 0 would mean the callback ran inside
  // addComponent, before the recipe could set 7, and -1 that it didn't run at all.
  struct Reads : engine::Component {
    int value = 0;
    int seenAtCreation = -1;
    void onCreated() override { seenAtCreation = value; }
  };
  world.startWithObject();
  engine::Template recipe{"T", [](engine::SceneObject& o) { o.addComponent<Reads>().value = 7; }};
  engine::SceneObject& copy = engine::placeCopy(recipe);
  EXPECT_EQ(copy.component<Reads>()->seenAtCreation, 7);
  engine::SceneObject& second = engine::placeCopy(recipe);
  // Each placing runs the recipe again and makes a separate object.
  EXPECT_NE(&copy, &second);
}

TEST_F(LifecycleTest, DestroyIsDeferredAndReferencesReadEmpty) {
  engine::SceneObject& root = world.startWithObject();
  engine::SceneObject& child = root.createChild("Child");
  auto& recorder = child.addComponent<Recorder>();
  // References of this kind notice when their target is gone and then compare equal to null,
  // unlike the plain references above, which must not be used after the destroy has taken effect.
  engine::Ref<engine::SceneObject> objectRef = &child;
  engine::Ref<Recorder> componentRef = &recorder;
  world.runFrames(1);
  g_events.clear();

  engine::destroy(child);
  EXPECT_TRUE(objectRef);  // still there until the end of the frame
  EXPECT_EQ(world.find("Root/Child"), nullptr) << "pending objects are not found";
  world.runFrames(1);
  EXPECT_FALSE(objectRef);
  EXPECT_FALSE(componentRef);
  EXPECT_EQ(componentRef, nullptr);
  // The object still gets its frame and after callbacks in the frame in which it is pending, and
  // is disabled and destroyed at the end of it.
  EXPECT_EQ(g_events,
            (std::vector<std::string>{"r:frame", "r:after", "r:disabled", "r:destroyed"}));
  EXPECT_EQ(root.childCount(), 0u);
}

TEST_F(LifecycleTest, ThrowingCallbackIsLoggedWithObjectNameAndLoopGoesOn) {
  struct Thrower : engine::Component {
    void onFrame() override { throw std::runtime_error("boom"); }
  };
  engine::SceneObject& root = world.startWithObject("Bomb");
  // Added before the recorder, so the exception is thrown ahead of the recorder's turn in the same
  // frame.
  root.addComponent<Thrower>();
  root.addComponent<Recorder>();
  world.runFrames(2);
  // Two entries for two frames: a component that throws isn't switched off and is called again in
  // the next frame.
  EXPECT_EQ(world.log().count("Exception in frame callback of Bomb: boom"), 2u);
  EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "r:frame"), 2);
}

TEST_F(LifecycleTest, FindsByTagNameAndPathSkippingInactiveWhereAsked) {
  world.addScene("S", [](engine::Scene& s) {
    engine::SceneObject& a = s.createObject("A");
    engine::SceneObject& b = a.createChild("B");
    b.setTag("PlayerPos");
    engine::SceneObject& hidden = a.createChild("Hidden");
    hidden.setActive(false);
    // Deep is active itself but sits under an inactive parent, which is enough to hide it from the
    // searches by tag and by name.
    hidden.createChild("Deep").setTag("Secret");
    // Two objects called Panel; only the second holds a Close button.
    s.createObject("Panel");
    // The first Panel has no Row, so a path search that stopped at the first matching name would
    // find nothing.
    s.createObject("Panel").createChild("Row").createChild("Close");
  });
  world.start();
  EXPECT_EQ(engine::findWithTag("PlayerPos"), world.find("A/B"));
  EXPECT_EQ(engine::findWithTag("Secret"), nullptr);
  EXPECT_EQ(engine::findByName("Deep"), nullptr);
  ASSERT_NE(world.find("//Deep"), nullptr) << "paths reach inactive objects";
  EXPECT_EQ(world.find("//Deep")->name(), "Deep");
  EXPECT_EQ(world.find("A/Hidden/Deep"), world.find("//Deep"));
  // The leading slashes let the path begin at any depth, a root such as A included.
  EXPECT_EQ(world.find("//A/Hidden/Deep"), world.find("//Deep"));
  ASSERT_NE(world.find("//Panel/Row/Close"), nullptr) << "the Panel that has the path";
  EXPECT_EQ(world.find("//Panel/Row/Close")->name(), "Close");
  EXPECT_EQ(world.find("//Panel/Row/Open"), nullptr);
  EXPECT_EQ(world.find("A/Nope"), nullptr);
  // Children are numbered from 0 in the order they were created, and inactive ones count: B is 0,
  // Hidden is 1.
  EXPECT_EQ(&world.find("A")->child(1), world.find("A/Hidden"));
}

}  // namespace

namespace {

// Takes its root object out of the scene during the created callback, that is, while the engine is
// going through the scene's roots.
class KeepsItself : public engine::Component {
 public:
  void onCreated() override { object().keepAcrossSceneLoads(); }
};

// With Kept gone from the list, Next moves up into its place. A walk that then went on to the
// following index would pass over Next.
TEST_F(LifecycleTest, RootLeavingForTheKeptSceneDoesNotSkipItsSiblings) {
  world.addScene("S", [](engine::Scene& s) {
    s.createObject("Kept").addComponent<KeepsItself>();
    s.createObject("Next").addComponent<Recorder>("next");
  });
  world.start();
  EXPECT_EQ(g_events, (std::vector<std::string>{"next:created", "next:enabled"}));
}

}  // namespace

namespace {

// Defines no callback of its own, which makes it the case with no flags set.
struct Labelled : engine::Component {
  explicit Labelled(std::string label) : label(std::move(label)) {}
  std::string label;
};

// The override is protected, so the engine must find it without being able to name it from outside
// the class.
class FrameHiddenFromOthers : public Labelled {
 public:
  using Labelled::Labelled;

 protected:
  void onFrame() override { g_events.push_back(label + ":frame"); }
};

// Overrides nothing itself; its frame callback comes from the base and still has to be noticed.
struct FrameFromItsBase : FrameHiddenFromOthers {
  using FrameHiddenFromOthers::FrameHiddenFromOthers;
};

struct AfterFrameOnly : Labelled {
  using Labelled::Labelled;
  void onAfterFrame() override { g_events.push_back(label + ":after"); }
};

// Final, so the check can't work by deriving from the class. An empty body counts as defined.
struct GuiOnlyAndFinal final : Labelled {
  using Labelled::Labelled;
  void onGuiPass() override {}
};

TEST(FrameCallbacks, AClassIsCalledForTheCallbacksItOrAnyBaseDefines) {
  using engine::Component;
  EXPECT_EQ(Component::frameCallbacksOf<Labelled>(), 0);
  EXPECT_EQ(Component::frameCallbacksOf<FrameHiddenFromOthers>(), Component::kFrame);
  EXPECT_EQ(Component::frameCallbacksOf<FrameFromItsBase>(), Component::kFrame);
  EXPECT_EQ(Component::frameCallbacksOf<AfterFrameOnly>(), Component::kAfterFrame);
  EXPECT_EQ(Component::frameCallbacksOf<GuiOnlyAndFinal>(), Component::kGuiPass);
  // The flags combine as bits. Recorder's created, start, enabled, disabled and destroyed
  // callbacks add none, since they don't run every frame.
  EXPECT_EQ(Component::frameCallbacksOf<Recorder>(), Component::kFrame | Component::kAfterFrame);
}

TEST_F(LifecycleTest, CallbacksKeepCreationOrderThroughDestroysAndLateArrivals) {
  engine::SceneObject& root = world.startWithObject();
  root.addComponent<FrameHiddenFromOthers>("a");
  auto& b = root.addComponent<FrameFromItsBase>("b");
  root.addComponent<AfterFrameOnly>("c");
  root.addComponent<FrameFromItsBase>("d");
  world.runFrames(1);
  // All frame callbacks run before the first after callback, so d comes ahead of c although it was
  // added later. Within each kind the order is that of creation.
  EXPECT_EQ(g_events, (std::vector<std::string>{"a:frame", "b:frame", "d:frame", "c:after"}));

  // Destroys the one component, not the object. The frame that follows completes the removal
  // before e and f are added.
  engine::destroy(b);
  world.runFrames(1);
  root.addComponent<FrameHiddenFromOthers>("e");
  root.addComponent<AfterFrameOnly>("f");
  g_events.clear();
  world.runFrames(1);
  // Newcomers go to the end of their own kind: e follows d, and f follows c. Removing b must not
  // let e take its place between a and d.
  EXPECT_EQ(g_events,
            (std::vector<std::string>{"a:frame", "d:frame", "e:frame", "c:after", "f:after"}));
}

}  // namespace
