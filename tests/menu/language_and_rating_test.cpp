/*
 * Checks two menu dialogs that remember their outcome in preferences: the language panel and the
 * rating dialog. LanguagePanel registers four languages and builds a scene with a translated
 * label, so a choice can be followed from the stored index to the tick and the text. RatingDialog
 * builds five stars and two buttons, then drives the dialog through its handlers. In both, a
 * stored value decides whether the panel appears again.
 */
#include <gtest/gtest.h>

#include "engine/device.h"
#include "engine/localization.h"
#include "engine/preferences.h"
#include "engine/ui.h"
#include "menu/rate_us.h"
#include "menu/set_language.h"
#include "platform/runtime.h"
#include "tests/support/test_world.h"

namespace prefs = engine::Preferences;

namespace {
struct LanguagePanel {
  TestWorld world;
  // Null until start() has built the scene, so preferences can be prepared first but the panel
  // cannot be touched.
  SetLanguage* panel = nullptr;
  void start() {
    // The translation contains the language's own name, so the label text alone tells which table
    // is in use.
    for (const char* language : {"English", "Deutsch", "Français", "Español"})
      engine::Localization::addLanguage(language, {{"play", std::string("play in ") + language}});
    world.addScene("Menu", [this](engine::Scene& scene) {
      engine::SceneObject& root = scene.createObject("Root");
      root.createChild("Play").addComponent<engine::TextLabel>().localizationKey = "play";
      engine::SceneObject& object = root.createChild("Languages");
      panel = &object.addComponent<SetLanguage>();
      // The ticks are added in the same order, because one index stands for both a language and
      // its tick.
      panel->Languages = {"English", "Deutsch", "Français", "Español"};
      for (int i = 0; i < 4; ++i)
        panel->Ticks.emplace_back(object.createChild("Tick" + std::to_string(i)));
    });
    world.start();
  }
  bool ticked(int i) const { return panel->Ticks[static_cast<std::size_t>(i)]->activeSelf(); }
  std::string play() const { return world.find("Root/Play")->component<engine::TextLabel>()->text; }
};
}  // namespace

TEST(Language, FirstLaunchAppliesTheFirstLanguageAndShowsThePanel) {
  LanguagePanel fixture;
  fixture.start();
  EXPECT_EQ(prefs::getInt("isLanguageSelected"), 1);
  EXPECT_EQ(prefs::getInt("SelectedLanguage"), 0);
  EXPECT_TRUE(fixture.panel->object().activeSelf());
  EXPECT_TRUE(fixture.ticked(0));
  EXPECT_FALSE(fixture.ticked(1));
  EXPECT_EQ(fixture.play(), "play in English");

  fixture.panel->ChangeLanguage(3);
  EXPECT_EQ(prefs::getInt("SelectedLanguage"), 3);
  EXPECT_EQ(fixture.play(), "play in Español");
  EXPECT_TRUE(fixture.ticked(3));
  EXPECT_FALSE(fixture.ticked(0));
}

TEST(Language, LaterLaunchesApplyTheStoredChoiceAndHideThePanel) {
  // The list ends at index 3, so a stored 2 is applied as it is while 9 falls back to 0. The panel
  // is expected to stay visible just when the two numbers differ.
  for (auto [stored, applied] : {std::pair{2, 2}, {9, 0}}) {
    LanguagePanel fixture;
    prefs::setInt("isLanguageSelected", 1);
    prefs::setInt("SelectedLanguage", stored);
    fixture.start();
    EXPECT_EQ(engine::Localization::currentLanguage(), fixture.panel->Languages[applied]);
    EXPECT_TRUE(fixture.ticked(applied));
    // A stored choice the list does not hold is asked for again.
    EXPECT_EQ(fixture.panel->object().activeSelf(), stored != applied) << stored;
  }
}

namespace {
engine::RuntimeConfig withStorePrefix() {
  engine::RuntimeConfig config;
  config.settings["links.storePagePrefix"] = "market://details?id=";
  return config;
}

struct RatingDialog : ::testing::Test {
  // Submit builds its link from this setting, so the configuration is handed over when the world
  // is constructed.
  TestWorld world{withStorePrefix()};
  RateUs* rate = nullptr;
  void SetUp() override {
    engine::SceneObject& root = world.startWithObject();
    engine::SceneObject& panel = root.createChild("RateUsPanel");
    panel.setActive(false);
    rate = &root.addComponent<RateUs>();
    rate->MainPanel = &panel;
    // Two separate sprite objects are enough for filled(), which compares pointers and needs no
    // image data.
    rate->star = std::make_shared<engine::Sprite>();
    rate->FilledStar = std::make_shared<engine::Sprite>();
    for (int i = 0; i < 5; ++i) {
      engine::SceneObject& star = panel.createChild("Star" + std::to_string(i + 1));
      star.addComponent<engine::Image>();
      rate->Stars.emplace_back(&star.addComponent<engine::Button>());
    }
    rate->SubmitButton = &panel.createChild("Submit");
    rate->ThanksButton = &panel.createChild("Thanks");
  }
  int filled() const {
    int count = 0;
    for (const auto& b : rate->Stars)
      count += b->object().component<engine::Image>()->sprite == rate->FilledStar ? 1 : 0;
    return count;
  }
};
}  // namespace

TEST_F(RatingDialog, ThresholdBetweenThanksAndSubmit) {
  rate->OpenRateUs();
  EXPECT_TRUE(rate->MainPanel->activeSelf());
  EXPECT_EQ(filled(), 5);
  EXPECT_TRUE(rate->SubmitButton->activeSelf());
  // Ratings 1 to 3 lead to Thanks, 4 and 5 to Submit. Starting at 1 after an opening with five
  // filled stars also checks that stars are emptied again.
  for (int value = 1; value <= 5; ++value) {
    rate->Rate(value);
    EXPECT_EQ(filled(), value);
    EXPECT_EQ(rate->SubmitButton->activeSelf(), value >= 4) << value;
    EXPECT_EQ(rate->ThanksButton->activeSelf(), value < 4) << value;
  }
  rate->Thanks();
  EXPECT_FALSE(rate->MainPanel->activeSelf());
}

TEST_F(RatingDialog, SubmitOpensTheStorePageOnceAndForAll) {
  rate->OpenRateUs();
  rate->Rate(5);
  rate->Submit();
  const auto& opened = world.runtime().device().openedLinks;
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], "market://details?id=" + engine::Device::identifier());
  EXPECT_EQ(prefs::getInt("RateUs"), 1);
  // Closing first matters: the panel is hidden beforehand, so the last check shows that OpenRateUs
  // leaves it hidden once RateUs is 1.
  rate->Close();
  rate->OpenRateUs();
  EXPECT_FALSE(rate->MainPanel->activeSelf());
}
