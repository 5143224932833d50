#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

#include "content/build_list.h"
#include "content/menu_data.h"
#include "content/vehicles/vehicle_catalog.h"
#include "core/loading_manager.h"
#include "engine/localization.h"
#include "engine/preferences.h"
#include "engine/scenes.h"
#include "engine/ui.h"
#include "platform/runtime.h"
#include "tests/support/test_world.h"

namespace {

// Texts that read the same in every language: names (the game's, the studio's, the vehicles',
// each language's own), the quoted texts the menu logic relies on, and units and symbols.
std::set<std::string> sameInEveryLanguage() {
  std::set<std::string> texts = {"OFFROAD DRIVING", "Brindle Games", "OWN", "Xp", "km/h", "P"};
  for (const auto& vehicle : content::vehicleSpecs()) texts.insert(vehicle.name);
  for (const auto& language : content::languageList()) texts.insert(language.name);
  return texts;
}

bool hasWords(const std::string& text) {
  return std::any_of(text.begin(), text.end(),
                     [](unsigned char c) { return std::isalpha(c) != 0; });
}

std::string withoutFigures(std::string text) {
  std::erase_if(text, [](unsigned char c) { return std::isdigit(c) != 0; });
  return text;
}

// Labels with words that no language table gives, hidden panels included, named by object and
// text. The stand-in ad network's creatives are its own, as a real network's would be.
std::set<std::string> untranslatedLabels(const std::set<std::string>& allowed) {
  std::set<std::string> found;
  for (engine::SceneObject* root : engine::Scenes::rootObjects()) {
    if (root->name() == "SimulatedAds") continue;
    for (engine::TextLabel* label : root->componentsInChildren<engine::TextLabel>(true))
      if (label->localizationKey.empty() && hasWords(label->text) &&
          !allowed.contains(withoutFigures(label->text)))
        found.insert(label->object().name() + ": " + label->text);
  }
  return found;
}

}  // namespace

// With Spanish chosen on an earlier start, the launch screen, every menu panel, both levels and
// their loading windows read in Spanish.
TEST(ReadableTexts, EveryFixedTextComesFromTheLanguageTables) {
  auto game = bootRealGame();
  engine::Preferences::setInt("isLanguageSelected", 1);
  engine::Preferences::setInt("SelectedLanguage", 1);
  engine::Preferences::setInt("LevelNo", 1);
  const std::set<std::string> allowed = sameInEveryLanguage();
  std::set<std::string> found;
  for (const std::string& scene : {std::string(content::kLaunchScene), std::string("MainMenu"),
                                   std::string("TrackGamePlay"), std::string("Terrain")}) {
    engine::Scenes::load(scene);
    game->runFrames(3);
    ASSERT_EQ(engine::Scenes::activeSceneName(), scene);
    for (const std::string& label : untranslatedLabels(allowed)) found.insert(scene + " " + label);
  }
  EXPECT_EQ(engine::Localization::currentLanguage(), "Español");
  EXPECT_EQ(found, std::set<std::string>{});
  const auto text = [](const char* path) {
    return engine::findByPath(path)->component<engine::TextLabel>()->text;
  };
  EXPECT_EQ(text("//LoadingWindow/Title"), "CARGANDO");
  ASSERT_TRUE(LoadingManager::instance);
  ASSERT_FALSE(LoadingManager::instance->TipStrings.empty());
  for (const std::string& tip : LoadingManager::instance->TipStrings)
    EXPECT_TRUE(engine::Localization::text(tip)) << "a tip outside the tables: " << tip;
}
