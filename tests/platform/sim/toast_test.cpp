#include <gtest/gtest.h>

#include "engine/scene_object.h"
#include "engine/toast.h"
#include "engine/ui.h"
#include "tests/support/test_world.h"

namespace {

engine::SceneObject* drawnToast() {
  engine::SceneObject* text = engine::findByPath("//Toasts/Toast/ToastText");
  return text && text->activeInHierarchy() ? text : nullptr;
}

// A notice is drawn over every scene for its time, the newest one on top, and survives a scene
// change; with none left nothing covers the screen.
TEST(Toast, IsDrawnForItsTimeNewestFirstAcrossScenes) {
  TestWorld world;
  world.addScene("A", [](engine::Scene&) {});
  world.addScene("B", [](engine::Scene&) {});
  world.start("A");
  EXPECT_EQ(engine::findByPath("//Toasts"), nullptr);
  engine::Toast::show("Press Again to Exit", 2.0f);
  world.runFrames(1);
  ASSERT_NE(drawnToast(), nullptr);
  EXPECT_EQ(drawnToast()->component<engine::TextLabel>()->text, "Press Again to Exit");
  engine::Toast::show("No Internet Available..", 1.0f);
  world.loadScene("B");
  ASSERT_NE(drawnToast(), nullptr);
  EXPECT_EQ(drawnToast()->component<engine::TextLabel>()->text, "No Internet Available..");
  world.runSeconds(1.2);
  ASSERT_NE(drawnToast(), nullptr);
  EXPECT_EQ(drawnToast()->component<engine::TextLabel>()->text, "Press Again to Exit");
  world.runSeconds(1.0);
  EXPECT_EQ(drawnToast(), nullptr);
}

}  // namespace
