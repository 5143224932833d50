/*
 * Runs delayed calls and coroutine tasks on a Host component while TestWorld steps time. Starting
 * a task runs it up to its first wait; later steps come from the world's frames, until the body
 * ends or throws, or its object is deactivated or destroyed. Tasks write to the test's locals by
 * reference, so those must outlive the last step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/scenes.h"
#include "engine/time.h"
#include "tests/support/test_world.h"

namespace {

struct Host : engine::Component {};

class SchedulerTest : public ::testing::Test {
 protected:
  // The first call starts the world with one object; later calls give the same component, so a
  // test's calls and tasks share one owner.
  Host& host() {
    if (!host_) host_ = &world.startWithObject().addComponent<Host>();
    return *host_;
  }
  TestWorld world;
  Host* host_ = nullptr;
};

TEST_F(SchedulerTest, DelayedCallsCountScaledTime) {
  int once = 0, repeating = 0;
  host().callLater("once", 1.0f, [&] { ++once; });
  host().callRepeating("tick", 0.5f, 0.5f, [&] { ++repeating; });
  world.runSeconds(0.95);
  EXPECT_EQ(once, 0);
  // 0.95 + 0.06 = 1.01 s passes the 1 s mark: the single call fires, and the repeating one, due at
  // 0.5 and 1.0, fires a second time.
  world.runSeconds(0.06);
  EXPECT_EQ(once, 1);
  EXPECT_EQ(repeating, 2);

  engine::Time::setTimeScale(0);
  world.runSeconds(5);
  EXPECT_EQ(once, 1);
  EXPECT_EQ(repeating, 2) << "nothing fires while time stands still";
  EXPECT_TRUE(host().isCallPending("tick"));

  engine::Time::setTimeScale(1);
  host().cancelCall("tick");
  world.runSeconds(2);
  EXPECT_EQ(repeating, 2);
  EXPECT_FALSE(host().isCallPending("tick"));
  EXPECT_EQ(once, 1) << "a call made once runs once";
}

engine::Task recordSteps(std::vector<std::string>& steps) {
  steps.push_back("begin");
  co_await engine::nextFrame();
  steps.push_back("after frame");
  co_await engine::waitSeconds(1.0f);
  steps.push_back("after 1 s");
  co_await engine::waitRealSeconds(1.0f);
  steps.push_back("after 1 real s");
}

TEST_F(SchedulerTest, TaskFirstStepRunsAtOnceAndEachWaitHolds) {
  std::vector<std::string> steps;
  auto handle = host().startTask(recordSteps(steps));
  EXPECT_EQ(steps, std::vector<std::string>{"begin"});
  world.runFrames(1);
  EXPECT_EQ(steps.size(), 2u);

  engine::Time::setTimeScale(0);
  world.runSeconds(3);
  EXPECT_EQ(steps.size(), 2u) << "scaled waits stand still at time scale 0";
  engine::Time::setTimeScale(1);
  world.runSeconds(1.05);
  EXPECT_EQ(steps.size(), 3u);

  engine::Time::setTimeScale(0);
  world.runSeconds(1.05);
  EXPECT_EQ(steps.size(), 4u) << "real-time waits go on at time scale 0";
  EXPECT_TRUE(handle.done());
}

engine::Task child(int& value) {
  co_await engine::waitSeconds(0.5f);
  value = 42;
}

// Awaiting the child holds this task until the child's body has ended, so value is already 42 at
// the comparison.
engine::Task parent(int& value, bool& resumed) {
  co_await child(value);
  resumed = value == 42;
}

TEST_F(SchedulerTest, TaskAwaitsAnotherTask) {
  int value = 0;
  bool resumed = false;
  host().startTask(parent(value, resumed));
  world.runSeconds(0.4);
  EXPECT_FALSE(resumed);
  world.runSeconds(0.2);
  EXPECT_TRUE(resumed);
}

engine::Task yields() {
  co_yield std::string("first");
  co_yield std::string("second");
}

TEST_F(SchedulerTest, ResultKeepingHandleHoldsTheLastYieldedValue) {
  auto handle = host().startTask(yields());
  // any_cast needs the exact stored type, so yields() must pass std::string rather than bare
  // literals.
  EXPECT_EQ(std::any_cast<std::string>(handle.lastYielded()), "first");
  world.runFrames(3);
  EXPECT_TRUE(handle.done());
  EXPECT_EQ(std::any_cast<std::string>(handle.lastYielded()), "second");
}

engine::Task forever(int& ticks) {
  for (;;) {
    ++ticks;
    co_await engine::nextFrame();
  }
}

TEST_F(SchedulerTest, TasksStopWhenTheirObjectIsDeactivatedOrDestroyed) {
  int ticks = 0;
  auto handle = host().startTask(forever(ticks));
  world.runFrames(3);
  // One tick at the start plus one for each of the 3 frames.
  EXPECT_EQ(ticks, 4);
  host().object().setActive(false);
  world.runFrames(3);
  EXPECT_EQ(ticks, 4);
  EXPECT_TRUE(handle.done());

  host().object().setActive(true);
  int more = 0;
  auto second = host().startTask(forever(more));
  engine::destroy(host().object());
  world.runFrames(2);
  EXPECT_TRUE(second.done());
  // One tick at the start and one in the first frame: destroy() takes effect after that frame's
  // tasks have stepped, so the second frame adds none.
  EXPECT_EQ(more, 2);
}

engine::Task throwsLater() {
  co_await engine::nextFrame();
  throw std::runtime_error("task failed");
}

TEST_F(SchedulerTest, ThrowingTaskIsLoggedAndEnds) {
  auto handle = host().startTask(throwsLater());
  world.runFrames(2);
  EXPECT_TRUE(handle.done());
  EXPECT_TRUE(world.log().contains("task of Root: task failed"));
}

}  // namespace
