#pragma once

#include <string>
#include <vector>

#include "engine/color.h"
#include "engine/math.h"

// The menu's authored data tables under content/data/.
namespace content {

struct PaintPalette {
  std::string panel;  // the panel object's name, the stem of its stored swatch key
  std::string slot;   // which material of a vehicle it paints: "body" or "rims"
  std::vector<engine::Color> colors;
};
// palettes.txt.
std::vector<PaintPalette> paintPalettes();

struct LanguageEntry {
  std::string name;
  std::string file;
};
// languages.txt, in button order.
std::vector<LanguageEntry> languageList();

// Gives the localization package every language's string table, once per run.
void installStringTables();
// The tables, and the language the player chose on an earlier start, for the screens shown
// before the menu's language panel has started.
void applyStoredLanguage();

}  // namespace content
