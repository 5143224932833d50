#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

// The localization package: string tables per language and the current language by name.
// Text labels that carry a localization key show the current language's text for it, both when
// they are created and whenever the language changes.
namespace engine::Localization {

// Adds (or replaces) the table of a language; the first language added is current until
// another is chosen.
void addLanguage(const std::string& language, std::map<std::string, std::string> table);
std::vector<std::string> languages();
// False, with a warning on the console, for a language without a table; nothing changes then.
bool setLanguage(const std::string& language);
std::string currentLanguage();
// The text of a key in the current language, else in the first language added, else nothing.
std::optional<std::string> text(const std::string& key);
// Shows every localized label of the loaded scenes, inactive ones included, in the current
// language; setLanguage does this itself.
void refreshLabels();

}  // namespace engine::Localization
