#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "content/menu_data.h"
#include "engine/localization.h"
#include "engine/preferences.h"
#include "engine/scenes.h"
#include "engine/ui.h"
#include "platform/desktop/font_atlas.h"
#include "platform/desktop/text_layout.h"
#include "platform/runtime.h"
#include "tests/support/test_world.h"

namespace {

// Why the label's text does not fit its rectangle as the screen lays it out, or "".
std::string misfit(desktop::FontAtlas& font, const engine::TextLabel& label,
                   const engine::UiRect& rect) {
  const auto lines =
      desktop::breakLines(font, desktop::decodeUtf8(label.text), label.fontSize, rect.size.x);
  for (const auto& line : lines)
    if (desktop::lineWidth(font, line, label.fontSize) > rect.size.x + 0.5f)
      return "a word wider than " + std::to_string(static_cast<int>(rect.size.x));
  const float scale = label.fontSize / font.bakeSize();
  const float lineHeight = (font.ascent() - font.descent() + font.lineGap()) * scale;
  const float block = lineHeight * static_cast<float>(lines.size()) - font.lineGap() * scale;
  // A single line may stand taller than a tight rectangle, centred on it; a wrapped text spills.
  if (lines.size() > 1 && block > rect.size.y + 0.5f)
    return std::to_string(lines.size()) + " lines taller than " +
           std::to_string(static_cast<int>(rect.size.y));
  return "";
}

// Localized labels of the loaded scenes with a rectangle of their own size (not stretched over
// their parent), hidden panels included.
std::set<std::string> misfits(desktop::FontAtlas& font) {
  std::set<std::string> found;
  for (engine::SceneObject* root : engine::Scenes::rootObjects())
    for (engine::TextLabel* label : root->componentsInChildren<engine::TextLabel>(true)) {
      const auto* rect = label->object().component<engine::UiRect>();
      if (label->localizationKey.empty() || !rect || rect->anchorMin != rect->anchorMax) continue;
      const std::string why = misfit(font, *label, *rect);
      if (!why.empty()) found.insert(label->localizationKey + " \"" + label->text + "\": " + why);
    }
  return found;
}

}  // namespace

// Every text of the interface fits where it stands in each of the eight languages: no word runs
// out of its rectangle and no wrapped text spills over what lies above or below it.
TEST(LocalizedFit, EveryLocalizedLabelFitsItsRectangleInEveryLanguage) {
  auto font = desktop::FontAtlas::loadSystemFont();
  if (!font) GTEST_SKIP() << "no font installed";
  auto game = bootRealGame();
  engine::Preferences::setInt("LevelNo", 1);
  std::set<std::string> found;
  for (const char* scene : {"MainMenu", "TrackGamePlay", "Terrain"}) {
    engine::Scenes::load(scene);
    game->runFrames(3);
    ASSERT_EQ(engine::Scenes::activeSceneName(), scene);
    for (const auto& language : content::languageList()) {
      ASSERT_TRUE(engine::Localization::setLanguage(language.name));
      for (const std::string& fault : misfits(*font))
        found.insert(language.name + " " + scene + " " + fault);
    }
  }
  EXPECT_EQ(found, std::set<std::string>{});
}
