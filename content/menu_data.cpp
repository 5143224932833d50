/*
 * Turns the menu's text files into palettes, languages and string tables, and selects the stored
 * language. Palette lines are cut at bars, then commas, then spaces, and a malformed one throws.
 * applyStoredLanguage installs the tables first, then uses the stored number as an index into the
 * language list.
 */
#include "content/menu_data.h"

#include <sstream>
#include <stdexcept>

#include "core/data_files.h"
#include "core/pref_keys.h"
#include "engine/localization.h"
#include "engine/preferences.h"

namespace content {

namespace {
std::string trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  // Blank text has no first character to keep, so it becomes an empty string.
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// An empty field between separators is kept, but nothing follows a final separator: "a||b" gives
// three parts, "a|b|" only two.
std::vector<std::string> split(const std::string& line, char separator) {
  std::vector<std::string> parts;
  std::istringstream in(line);
  for (std::string part; std::getline(in, part, separator);) parts.push_back(trim(part));
  return parts;
}

// Reading stops at the first token that is not a number.
std::vector<float> numbers(const std::string& text) {
  std::vector<float> values;
  std::istringstream in(text);
  for (float v; in >> v;) values.push_back(v);
  return values;
}

// Red, green and blue only; alpha is fixed at 1.
engine::Color color(const std::string& text) {
  const auto v = numbers(text);
  if (v.size() != 3) throw std::runtime_error("a colour needs three numbers: \"" + text + "\"");
  return {v[0], v[1], v[2], 1};
}

}  // namespace

std::vector<PaintPalette> paintPalettes() {
  std::vector<PaintPalette> palettes;
  for (const std::string& line : GameData::readDataLines("palettes.txt")) {
    const auto f = split(line, '|');
    if (f.size() != 3) throw std::runtime_error("palettes.txt: bad line: " + line);
    PaintPalette palette{f[0], f[1], {}};
    for (const std::string& c : split(f[2], ',')) palette.colors.push_back(color(c));
    palettes.push_back(std::move(palette));
  }
  return palettes;
}

// The order matters: the stored language choice is a position in this list.
std::vector<LanguageEntry> languageList() {
  std::vector<LanguageEntry> languages;
  for (auto& [name, file] : GameData::readDataKeyValues("languages.txt"))
    languages.push_back({name, file});
  return languages;
}

void installStringTables() {
  // Tables already present mean an earlier call did the work.
  if (!engine::Localization::languages().empty()) return;
  for (const LanguageEntry& language : languageList()) {
    std::map<std::string, std::string> table;
    // A key that occurs twice keeps its last text.
    for (auto& [key, text] : GameData::readDataKeyValues(language.file)) table[key] = text;
    engine::Localization::addLanguage(language.name, std::move(table));
  }
}

void applyStoredLanguage() {
  installStringTables();
  const auto languages = languageList();
  const int stored = engine::Preferences::getInt(PrefKeys::kSelectedLanguage, 0);
  // The stored index is used only if a choice was made and it still falls inside the list;
  // otherwise the current language stays.
  if (engine::Preferences::getInt(PrefKeys::kIsLanguageSelected, 0) != 1 || stored < 0 ||
      static_cast<std::size_t>(stored) >= languages.size())
    return;
  engine::Localization::setLanguage(languages[static_cast<std::size_t>(stored)].name);
}

}  // namespace content
