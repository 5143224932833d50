/*
 * Builds the main menu's dialogs and wires their buttons to the menu scripts. dialog() returns the
 * inner box that the contents go into, while its parent is the object that gets shown, hidden or
 * stored. Rating, exit and languages are opened by buttons found by name under build.mainPanel, so
 * that panel must be complete before addDialogs runs. The privacy dialog and the ad spot get no
 * opening button here and are handed to Menu_Manager instead.
 */
#include "content/main_menu_parts.h"
#include "content/menu_data.h"
#include "content/menu_sprites.h"
#include "content/ui_kit.h"
#include "menu/rate_us.h"
#include "menu/set_language.h"
#include "uifx/bubble_fast.h"

namespace content::main_menu {

using engine::SceneObject;
using engine::Vec2;

namespace {
void addPrivacy(Build& build) {
  Menu_Manager& menu = build.menu;
  SceneObject& box = dialog(build.canvas, "PrivacyPolicyDialog", "privacy.title", {816, 432});
  localizedLabel(box, "Text", "privacy.text", {0, 32}, {720, 184}, theme::kButtonSize).color =
      theme::kTextSecondary;
  engine::Button& accept =
      menuIconButton(build, box, "AcceptButton", Icon::Check, "privacy.accept", {168, -136},
                     {288, theme::kLargeButtonHeight},
                     {call(menu, &Menu_Manager::PrivacyPolicyAcceptbtn)}, Tone::Confirm);
  accept.object().addComponent<BubbleFast>();
  menuButton(build, box, "ReadPolicyButton", "privacy.read", {-168, -136},
             {288, theme::kLargeButtonHeight}, {call(menu, &Menu_Manager::privacypolicyBtn)},
             Tone::Neutral);
  // The menu gets the whole dialog rather than its box, so switching it covers both.
  menu.PrivacyPolicyDialog = box.parent();
}

void addRating(Build& build) {
  // The script lives on this holder, above the panel it controls, so it is not switched off
  // together with MainPanel.
  SceneObject& holder = build.canvas.createChild("RateUsDialog");
  auto& rate = holder.addComponent<RateUs>();
  // Shared by the dialog and its closing cross, which must agree on the box's size.
  const Vec2 size{704, 416};
  SceneObject& box = dialog(holder, "RateUsPanel", "rate.title", size);
  rate.MainPanel = box.parent();
  rate.star = starSprite(false);
  rate.FilledStar = starSprite(true);
  localizedLabel(box, "Text", "rate.text", {0, 96}, {640, 48}, theme::kButtonSize).color =
      theme::kTextSecondary;
  // Values run from 1 to 5, 120 apart: star 1 sits at -240, star 3 at 0 and star 5 at 240. Rate
  // receives the value, while Stars[0] holds star 1.
  for (int value = 1; value <= 5; ++value) {
    engine::Button& star = menuButton(build, box, "Star" + std::to_string(value), "",
                                      {-240.0f + 120.0f * static_cast<float>(value - 1), 0},
                                      {96, 96}, {call(rate, &RateUs::Rate, value)}, Tone::Primary);
    engine::Image& face = *star.object().component<engine::Image>();
    // Turns the button's face into a star: white leaves the sprite untinted, and the empty style
    // drops the button's own. Stars begin with the filled sprite.
    face.sprite = rate.FilledStar;
    face.color = engine::Color::white();
    face.style = {};
    rate.Stars.emplace_back(star);
  }
  rate.SubmitButton =
      &menuButton(build, box, "SubmitButton", "rate.submit", {0, -128},
                  {288, theme::kLargeButtonHeight},
                  {call(rate, &RateUs::Submit), call(rate, &RateUs::Close)}, Tone::Confirm)
           .object();
  // Lies exactly over the submit button, so one of the two should be showing at a time. RateUs
  // holds both objects to switch them.
  rate.ThanksButton =
      &menuButton(build, box, "ThanksButton", "rate.thanks", {0, -128},
                  {288, theme::kLargeButtonHeight}, {call(rate, &RateUs::Thanks)}, Tone::Neutral)
           .object();
  closeCross(build, box, size, {call(rate, &RateUs::Close)});
  bindButton(*build.mainPanel, "RateButton", call(rate, &RateUs::OpenRateUs));
}

void addLanguages(Build& build) {
  SceneObject& box = dialog(build.canvas, "LanguagePanel", "language.title", {768, 528});
  SceneObject& panelObject = *box.parent();
  panelObject.setActive(true);  // shown until a language has been chosen once
  auto& language = panelObject.addComponent<SetLanguage>();
  // Names and ticks are filled together below, so the name list has to start empty for their
  // indices to match.
  language.Languages.clear();
  const auto languages = languageList();
  for (std::size_t i = 0; i < languages.size(); ++i) {
    // Even entries go left and odd ones right, and the integer division makes a new row for every
    // pair. Entry 5 lands at x = 176, y = 144 - 72 * 2 = 0. Ten entries fit; an eleventh would sit
    // at y = -216 and run into the Done button.
    const float x = i % 2 == 0 ? -176.0f : 176.0f;
    const float y = 144.0f - 72.0f * static_cast<float>(i / 2);
    engine::Button& b = menuButton(
        build, box, "Language" + std::to_string(i), "", {x, y}, {336, 56},
        {call(language, &SetLanguage::ChangeLanguage, static_cast<int>(i))}, Tone::Neutral);
    // The name ends at x = 120 and the tick starts at 124, so they do not touch.
    label(b.object(), "Name", languages[i].name, {-16, 0}, {272, 48}, theme::kButtonSize);
    SceneObject& tick = icon(b.object(), "Tick", Icon::Check, {140, 0}, {32, 32}).object();
    // Ticks start hidden; marking the chosen language is left to SetLanguage.
    tick.setActive(false);
    language.Languages.push_back(languages[i].name);
    language.Ticks.emplace_back(tick);
  }
  // Done just hides the panel, since the choice itself is made by the language buttons.
  menuIconButton(build, box, "DoneButton", Icon::Check, "language.done", {0, -200},
                 {240, theme::kButtonHeight}, {show(panelObject, false)}, Tone::Confirm);
  bindButton(*build.mainPanel, "Corner/LanguageButton", show(panelObject, true));
}

void addExit(Build& build) {
  SceneObject& box = dialog(build.canvas, "ExitDialog", "exit.title", {560, 256});
  menuButton(build, box, "YesButton", "common.yes", {-120, -56}, {200, theme::kButtonHeight},
             {call(build.menu, &Menu_Manager::Quityes)}, Tone::Danger);
  // No hides the dialog without going through the menu script, while Yes calls Quityes.
  menuButton(build, box, "NoButton", "common.no", {120, -56}, {200, theme::kButtonHeight},
             {show(*box.parent(), false)}, Tone::Confirm);
  bindButton(*build.mainPanel, "Corner/ExitButton", show(*box.parent(), true));
}

void addNativeAdSpot(Build& build) {
  // Kept for the native ad panel of the ad layer; nothing in the menu shows it.
  SceneObject& spot = panel(build.canvas, "NativeAdDialog", {0, 0}, {600, 400}, false);
  // Gives the menu a real object to refer to through this field.
  build.menu.nativeadsdia = &spot;
}
}  // namespace

// These calls also set the order in which the dialogs are added to the canvas, with privacy last.
void addDialogs(Build& build) {
  addNativeAdSpot(build);
  addRating(build);
  addExit(build);
  addLanguages(build);
  addPrivacy(build);
}

}  // namespace content::main_menu
