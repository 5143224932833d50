/*
 * Checks that labels with a localization key show the text of the current language, both when they
 * are created and when the language changes. One scene holds a label for each case: translated,
 * English only, unknown key, with arguments, and hidden. The same labels are read again after each
 * switch.
 */
#include <gtest/gtest.h>

#include "engine/localization.h"
#include "engine/scenes.h"
#include "engine/template.h"
#include "engine/ui.h"
#include "tests/support/test_world.h"

namespace loc = engine::Localization;

namespace {
// The authored text stays visible when no language knows the key, so it shows whether a lookup
// replaced it.
engine::TextLabel& keyedLabel(engine::SceneObject& parent, const char* name, const char* key) {
  auto& label = parent.createChild(name).addComponent<engine::TextLabel>();
  label.text = "authored";
  label.localizationKey = key;
  return label;
}
}  // namespace

TEST(Localization, LabelsFollowTheCurrentLanguage) {
  TestWorld world;
  world.addScene("Fixture", [](engine::Scene& scene) {
    engine::SceneObject& root = scene.createObject("Root");
    keyedLabel(root, "Play", "play");
    keyedLabel(root, "OnlyEnglish", "credits");
    keyedLabel(root, "Unknown", "nothing");
    // The second argument is itself the text {1}, so putting it in leaves a mark that must not be
    // filled again.
    keyedLabel(root, "Wheels", "wheels").localizationArguments = {"80", "{1}"};
    engine::SceneObject& hidden = root.createChild("Hidden");
    hidden.setActive(false);
    keyedLabel(hidden, "Back", "back");
  });
  loc::addLanguage("English", {{"play", "PLAY"},
                               {"back", "BACK"},
                               {"credits", "CREDITS"},
                               {"wheels", "Wheels {0} cm, top {1} {2}"}});
  loc::addLanguage("Spanish",
                   {{"play", "JUGAR"}, {"back", "VOLVER"}, {"wheels", "{1} {0} cm {x}"}});
  world.start();
  // Reads the label at a path, which must exist and hold a label, since neither result is checked
  // for null.
  auto text = [&](const char* path) {
    return world.find(path)->component<engine::TextLabel>()->text;
  };
  EXPECT_EQ(loc::currentLanguage(), "English");
  EXPECT_EQ(text("Root/Play"), "PLAY");
  EXPECT_EQ(text("Root/Hidden/Back"), "authored");  // not created yet
  // Figures go where the text marks them, once; marks without a figure stay as written.
  EXPECT_EQ(text("Root/Wheels"), "Wheels 80 cm, top {1} {2}");

  EXPECT_TRUE(loc::setLanguage("Spanish"));
  EXPECT_EQ(text("Root/Play"), "JUGAR");
  // A language change reaches this label even though its object has never been active.
  EXPECT_EQ(text("Root/Hidden/Back"), "VOLVER");
  // Spanish lacks this key, so the English text is used. The next label's key is in neither
  // language and leaves the authored text.
  EXPECT_EQ(text("Root/OnlyEnglish"), "CREDITS");
  EXPECT_EQ(text("Root/Unknown"), "authored");
  EXPECT_EQ(text("Root/Wheels"), "{1} 80 cm {x}");

  // An unknown language is refused and logged, and the current one stays.
  EXPECT_FALSE(loc::setLanguage("Klingon"));
  EXPECT_EQ(loc::currentLanguage(), "Spanish");
  EXPECT_TRUE(world.log().contains("Klingon"));

  const engine::Template recipe{
      "Later", [](engine::SceneObject& root) { keyedLabel(root, "Label", "play"); }};
  // Placed after the switch, the label takes the current language as it is created.
  engine::SceneObject& copy = engine::placeCopy(recipe);
  EXPECT_EQ(copy.child(0).component<engine::TextLabel>()->text, "JUGAR");
}
