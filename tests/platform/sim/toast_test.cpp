#include <gtest/gtest.h>

#include "engine/pointer.h"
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

// As on a phone, a notice is only read: a press where it stands reaches the button under it.
TEST(Toast, LetsPressesThroughToTheButtonUnderIt) {
  TestWorld world;
  int presses = 0;
  world.addScene("A", [&presses](engine::Scene& scene) {
    engine::SceneObject& canvas = scene.createObject("Canvas");
    canvas.addComponent<engine::Canvas>();
    engine::SceneObject& play = canvas.createChild("Play");
    auto& rect = play.addComponent<engine::UiRect>();
    rect.anchorMin = rect.anchorMax = {0, 0};
    rect.anchoredPosition = {640, 176};
    rect.size = {400, 120};
    play.addComponent<engine::Image>();
    play.addComponent<engine::Button>().addListener([&presses] { ++presses; });
  });
  world.start("A");
  engine::Toast::show("Sorry! No Video Available.", 2.0f);
  world.runFrames(1);
  ASSERT_NE(drawnToast(), nullptr);
  engine::Pointer::down(0, {640, 176});
  engine::Pointer::up(0, {640, 176});
  EXPECT_EQ(presses, 1);
}

}  // namespace
