/*
 * Shows the rating dialog until a submit has been stored. Opening fills every star and offers
 * Submit; each star press redraws the row and decides between Submit and Thanks.
 */
#include "menu/rate_us.h"

#include "core/pref_keys.h"
#include "engine/device.h"
#include "engine/log.h"
#include "engine/preferences.h"
#include "engine/settings.h"
#include "menu/menu_widgets.h"

namespace prefs = engine::Preferences;

void RateUs::onCreated() {
  instance = this;
}

void RateUs::OpenRateUs() {
  if (prefs::getInt(PrefKeys::kRateUs, 0) != 0) return;
  MenuWidgets::show(MainPanel, true);
  showStars(static_cast<int>(Stars.size()));
  offerSubmit(true);
}

void RateUs::Rate(int value) {
  showStars(value);
  // Four or more stars offer the store page; three or fewer offer only Thanks, which just closes
  // the dialog.
  offerSubmit(value >= 4);
}

void RateUs::Submit() {
  const std::string prefix = engine::Settings::get("links.storePagePrefix");
  if (prefix.empty())
    engine::Log::warning("No store page address set (links.storePagePrefix)");
  else
    engine::Device::openLink(prefix + engine::Device::identifier());
  // This flag makes OpenRateUs return early from now on.
  prefs::setInt(PrefKeys::kRateUs, 1);
}

void RateUs::Thanks() {
  Close();
}

void RateUs::Close() {
  MenuWidgets::show(MainPanel, false);
}

void RateUs::showStars(int filled) {
  for (std::size_t i = 0; i < Stars.size(); ++i) {
    engine::Button* button = Stars[i].get();
    // Star indices start at 0, so a rating of 3 fills 0, 1 and 2.
    if (auto* image = button ? button->object().component<engine::Image>() : nullptr)
      image->sprite = static_cast<int>(i) < filled ? FilledStar : star;
  }
}

void RateUs::offerSubmit(bool submit) {
  MenuWidgets::show(SubmitButton, submit);
  MenuWidgets::show(ThanksButton, !submit);
}
