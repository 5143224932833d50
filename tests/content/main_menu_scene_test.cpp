/*
 * Boots the real game and checks that the main menu is wired as its controller expects:
 * references, level buttons, paint panels and translated labels. RealMenu runs the game until the
 * MainMenu scene is active, and its tests then reach the controller through
 * Menu_Manager::instance. The stored-language test boots its own game, because the preferences
 * must be written before the menu starts. The string table test compares the language files
 * directly and boots nothing.
 */
#include <gtest/gtest.h>

#include <set>

#include "content/menu_data.h"
#include "content/menu_sprites.h"
#include "core/data_files.h"
#include "engine/localization.h"
#include "engine/preferences.h"
#include "engine/scenes.h"
#include "menu/color_modification.h"
#include "menu/menu_manager.h"
#include "menu/set_language.h"
#include "platform/runtime.h"
#include "tests/support/test_world.h"

namespace {
// GoogleTest builds a new fixture for each test, so a language or paint chosen in one test is made
// in a game of its own.
struct RealMenu : ::testing::Test {
  std::unique_ptr<engine::Runtime> game = bootRealGame();
  void SetUp() override {
    game->runSeconds(3.2);
    // A fatal failure in SetUp makes GoogleTest skip the test's body, so menu() is not reached
    // when the menu never came up.
    ASSERT_EQ(engine::Scenes::activeSceneName(), "MainMenu");
  }
  // Dereferences the instance unchecked; call it once SetUp has succeeded.
  Menu_Manager& menu() { return *Menu_Manager::instance; }
};
}  // namespace

TEST_F(RealMenu, EveryReferenceOfTheControllerIsAuthored) {
  Menu_Manager& m = menu();
  // Gathered in an array so that a failure can name the position of the empty reference, counted
  // from 0: "object reference 5" is Buybtn. Keep that in mind when inserting entries.
  const engine::Ref<engine::SceneObject> objects[] = {m.MenuSoundOn,
                                                      m.MenuSoundOff,
                                                      m.GameSoundOn,
                                                      m.GameSoundOff,
                                                      m.Lock,
                                                      m.Buybtn,
                                                      m.SelectBtn,
                                                      m.NoCash,
                                                      m.NoCash1,
                                                      m.Levelbtnnextbtn,
                                                      m.UnlockAllDialog,
                                                      m.PrivacyPolicyDialog,
                                                      m.BuyConfirmationDialog,
                                                      m.BuyConfirmationDialog1,
                                                      m.levelcontest,
                                                      m.StoreRightbtn,
                                                      m.StoreLeftbtn,
                                                      m.LevelSelectionPanel,
                                                      m.nativeadsdia,
                                                      m.SteeringHower,
                                                      m.LeftRightHower,
                                                      m.levelselection,
                                                      m.Loading,
                                                      m.Loading1};
  for (std::size_t i = 0; i < std::size(objects); ++i)
    EXPECT_TRUE(objects[i]) << "object reference " << i;
  EXPECT_TRUE(m.coins && m.DiamondTxt && m.shoppanelearning);
  EXPECT_TRUE(m.MenuMusic && m.clicksoundaudio && m.oceansound);
  EXPECT_EQ(m.QualityHower.size(), 3u);
  // These sizes are asserted, not just expected, because the loop below indexes InfoPanel from 0
  // to 7.
  ASSERT_EQ(m.StoreObject.size(), 8u);
  ASSERT_EQ(m.InfoPanel.size(), 8u);
  for (int i = 0; i < 8; ++i) {
    // The panels' names count from 1, so index 0 is "GunObj1".
    EXPECT_EQ(m.InfoPanel[i]->name(), "GunObj" + std::to_string(i + 1));
    // The price and the currency picture are found by their place among the children, 1 and 2, so
    // reordering a card breaks this.
    const auto* price = m.InfoPanel[i]->child(1).component<engine::TextLabel>();
    ASSERT_TRUE(price);
    const auto* currency = m.InfoPanel[i]->child(2).component<engine::Image>();
    ASSERT_TRUE(currency);
    // The last two vehicles, at 6 and 7, cost gems; the six before them cost coins.
    EXPECT_EQ(currency->sprite,
              content::iconSprite(i == 6 || i == 7 ? content::Icon::Gem : content::Icon::Coin));
  }
}

TEST_F(RealMenu, FiftyLevelButtonsWithTheirChildrenInOrder) {
  ASSERT_EQ(menu().LevelBtn.size(), 50u);
  // Compared place by place and by count, so a child that is added, removed or moved fails the
  // test.
  const std::vector<std::string> children{"Spinner", "Number", "Current",
                                          "Frame",   "Lock",   "Marker"};
  for (int i = 0; i < 50; ++i) {
    engine::SceneObject& button = *menu().LevelBtn[i];
    EXPECT_EQ(button.name(), std::to_string(i + 1));
    ASSERT_EQ(button.childCount(), children.size());
    for (std::size_t c = 0; c < children.size(); ++c)
      EXPECT_EQ(button.child(c).name(), children[c]);
  }
}

TEST_F(RealMenu, PaintPanelsPaintTheVehicleOnShow) {
  auto panels = engine::findByPath("Canvas")->componentsInChildren<ColorModification>(true);
  ASSERT_EQ(panels.size(), 2u);
  for (ColorModification* panel : panels) {
    ASSERT_EQ(panel->VehiclesColorChange.size(), 8u);
    for (const auto& material : panel->VehiclesColorChange) EXPECT_TRUE(material) << panel->name();
  }
  // Steps from the first vehicle to the second, which is why index 1 is read below.
  menu().Rightbtn();
  // Choice n from 1 up takes the standard colour n - 1, so 3 gives entry 2. The colour goes to the
  // vehicle on show.
  panels[0]->ColorSwitch(3);
  EXPECT_EQ(panels[0]->VehiclesColorChange[1]->color, panels[0]->CarStandardColor[2]);
  // Choice 0 brings back the vehicle's own original colour, looked up by vehicle and not by
  // swatch.
  panels[0]->ColorSwitch(0);
  EXPECT_EQ(panels[0]->VehiclesColorChange[1]->color, panels[0]->CarOriginalColors[1]);
}

TEST_F(RealMenu, ChoosingALanguageReRendersTheMenu) {
  auto* play =
      engine::findByPath("Canvas/MainMenuPanel/PlayButton/Text")->component<engine::TextLabel>();
  EXPECT_EQ(play->text, "PLAY");
  auto* panel = engine::findByPath("//LanguagePanel")->component<SetLanguage>();
  // Guarantees that language 1 exists before it is chosen.
  ASSERT_GE(panel->Languages.size(), 6u);
  panel->ChangeLanguage(1);
  // The label was looked up before the change, so this shows that its text is replaced in place.
  EXPECT_EQ(play->text, "JUGAR");
}

TEST(StringTables, EveryLanguageHasEveryTextOfTheFirst) {
  const auto languages = content::languageList();
  ASSERT_GE(languages.size(), 6u);
  // The first language in the list is the reference for the others.
  std::set<std::string> english;
  for (auto& [key, text] : GameData::readDataKeyValues(languages.front().file)) english.insert(key);
  for (const auto& language : languages) {
    std::set<std::string> keys;
    for (auto& [key, text] : GameData::readDataKeyValues(language.file)) {
      EXPECT_FALSE(text.empty()) << language.name << " " << key;
      keys.insert(key);
    }
    // Comparing whole sets catches both a missing key and one the first language lacks. A key
    // written twice counts once.
    EXPECT_EQ(keys, english) << language.name;
  }
}

TEST(RealMenuLater, TheStoredLanguageShowsOnEveryLabelFromTheStart) {
  auto game = bootRealGame();
  // Written after booting but before any time runs, so the menu finds a stored choice when it
  // starts. The RealMenu fixture would be too late, as its SetUp has already run the menu.
  engine::Preferences::setInt("isLanguageSelected", 1);
  engine::Preferences::setInt("SelectedLanguage", 3);
  game->runSeconds(3.2);
  ASSERT_EQ(engine::Scenes::activeSceneName(), "MainMenu");
  EXPECT_EQ(engine::Localization::currentLanguage(), "Deutsch");
  auto text = [](const char* path) {
    return engine::findByPath(path)->component<engine::TextLabel>()->text;
  };
  EXPECT_EQ(text("Canvas/MainMenuPanel/PlayButton/Text"), "SPIELEN");
  EXPECT_EQ(text("Canvas/Loading1/Text"), "LÄDT...");
  // With a language already selected, the panel that asks for one stays closed.
  EXPECT_FALSE(engine::findByPath("//LanguagePanel")->activeSelf());
}
