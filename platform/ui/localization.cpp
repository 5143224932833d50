/*
 * Looks up texts by key in per-language tables held by a service of the current runtime. The first
 * language added is current until setLanguage picks another, and it is also the fallback for keys
 * the current one lacks. Changing the language re-applies the text of the labels under the scene
 * roots.
 */
#include "engine/localization.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/scenes.h"
#include "engine/ui.h"
#include "platform/runtime.h"

namespace engine {

namespace {
// The tables of one runtime, in the order they were added.
class LocalizationService : public Service {
 public:
  explicit LocalizationService(Runtime&) {}
  struct Language {
    std::string name;
    std::map<std::string, std::string> table;
  };
  std::vector<Language> languages;
  // An index, not a pointer, so it survives growth of the vector; it may be used only when
  // languages is not empty.
  std::size_t current = 0;

  Language* find(const std::string& name) {
    auto it = std::find_if(languages.begin(), languages.end(),
                           [&](const Language& l) { return l.name == name; });
    return it == languages.end() ? nullptr : &*it;
  }
};

LocalizationService& service() {
  return Runtime::current().service<LocalizationService>();
}

const std::string* lookup(const LocalizationService::Language& language, const std::string& key) {
  auto it = language.table.find(key);
  return it == language.table.end() ? nullptr : &it->second;
}
}  // namespace

namespace Localization {

void addLanguage(const std::string& language, std::map<std::string, std::string> table) {
  auto& s = service();
  if (auto* existing = s.find(language)) {
    // Replaces the whole table without merging keys. The language keeps its position, so the
    // current index and the fallback stay the same.
    existing->table = std::move(table);
    return;
  }
  s.languages.push_back({language, std::move(table)});
}

std::vector<std::string> languages() {
  std::vector<std::string> names;
  for (const auto& l : service().languages) names.push_back(l.name);
  return names;
}

bool setLanguage(const std::string& language) {
  auto& s = service();
  LocalizationService::Language* found = s.find(language);
  if (!found) {
    Log::warning("Unknown language \"" + language + "\"; keeping " + currentLanguage());
    return false;
  }
  // The pointer lies in this same vector, so subtracting its start gives the index: the third
  // language yields 2.
  s.current = static_cast<std::size_t>(found - s.languages.data());
  refreshLabels();
  return true;
}

std::string currentLanguage() {
  auto& s = service();
  return s.languages.empty() ? std::string() : s.languages[s.current].name;
}

std::optional<std::string> text(const std::string& key) {
  auto& s = service();
  if (s.languages.empty()) return std::nullopt;
  // An empty text in the current table counts as found and does not fall back; only a missing key
  // does.
  if (const std::string* found = lookup(s.languages[s.current], key)) return *found;
  if (const std::string* fallback = lookup(s.languages.front(), key)) return *fallback;
  return std::nullopt;
}

void refreshLabels() {
  for (SceneObject* root : Scenes::rootObjects())
    for (TextLabel* label : root->componentsInChildren<TextLabel>(true)) label->applyLocalization();
}

}  // namespace Localization
}  // namespace engine
