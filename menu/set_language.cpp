/*
 * Applies a language by its index in `Languages` and keeps the tick on the matching entry. With a
 * valid stored choice the panel hides itself on creation; otherwise it stays open with language 0
 * applied.
 */
#include "menu/set_language.h"

#include "core/pref_keys.h"
#include "engine/localization.h"
#include "engine/log.h"
#include "engine/preferences.h"
#include "menu/menu_widgets.h"

namespace prefs = engine::Preferences;

void SetLanguage::onCreated() {
  const int selected = prefs::getInt(PrefKeys::kSelectedLanguage, 0);
  const bool known = selected >= 0 && static_cast<std::size_t>(selected) < Languages.size();
  // A stored choice the list no longer holds is asked for again, like a first launch.
  if (prefs::getInt(PrefKeys::kIsLanguageSelected, 0) != 1 || !known) {
    // This also stores language 0, while the panel stays open for another pick.
    ChangeLanguage(0);
    return;
  }
  engine::Localization::setLanguage(Languages[static_cast<std::size_t>(selected)]);
  object().setActive(false);
  tick(selected);
}

void SetLanguage::ChangeLanguage(int LanguageID) {
  // Checked before anything is written, so a bad number leaves the stored choice intact.
  if (LanguageID < 0 || static_cast<std::size_t>(LanguageID) >= Languages.size()) {
    engine::Log::warning("No language number " + std::to_string(LanguageID));
    return;
  }
  engine::Localization::setLanguage(Languages[static_cast<std::size_t>(LanguageID)]);
  prefs::setInt(PrefKeys::kIsLanguageSelected, 1);
  prefs::setInt(PrefKeys::kSelectedLanguage, LanguageID);
  tick(LanguageID);
}

void SetLanguage::tick(int index) {
  // All ticks are cleared first, so at most one shows.
  for (const auto& each : Ticks) MenuWidgets::show(each, false);
  MenuWidgets::show(MenuWidgets::at(Ticks, index), true);
}
