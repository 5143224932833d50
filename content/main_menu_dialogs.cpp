#include "content/main_menu_parts.h"
#include "content/menu_data.h"
#include "content/menu_sprites.h"
#include "content/ui_kit.h"
#include "menu/rate_us.h"
#include "menu/set_language.h"
#include "uifx/bubble_fast.h"

namespace content::main_menu {

using engine::SceneObject;

namespace {
void addPrivacy(Build& build) {
  Menu_Manager& menu = build.menu;
  SceneObject& box = dialog(build.canvas, "PrivacyPolicyDialog", "privacy.title", {820, 440});
  localizedLabel(box, "Text", "privacy.text", {0, 30}, {760, 200}, 26);
  engine::Button& accept =
      menuButton(build, box, "AcceptButton", "privacy.accept", {170, -150}, {280, 80},
                 {call(menu, &Menu_Manager::PrivacyPolicyAcceptbtn)}, kGreen);
  accept.object().addComponent<BubbleFast>();
  menuButton(build, box, "ReadPolicyButton", "privacy.read", {-170, -150}, {280, 80},
             {call(menu, &Menu_Manager::privacypolicyBtn)}, kGrey);
  menu.PrivacyPolicyDialog = box.parent();
}

void addRating(Build& build) {
  SceneObject& holder = build.canvas.createChild("RateUsDialog");
  auto& rate = holder.addComponent<RateUs>();
  SceneObject& box = dialog(holder, "RateUsPanel", "rate.title", {700, 420});
  rate.MainPanel = box.parent();
  rate.star = starSprite(false);
  rate.FilledStar = starSprite(true);
  localizedLabel(box, "Text", "rate.text", {0, 90}, {640, 50}, 26);
  for (int value = 1; value <= 5; ++value) {
    engine::Button& star =
        menuButton(build, box, "Star" + std::to_string(value), "",
                   {-240.0f + 120.0f * static_cast<float>(value - 1), 0}, {96, 96},
                   {call(rate, &RateUs::Rate, value)}, engine::Color::white());
    star.object().component<engine::Image>()->sprite = rate.FilledStar;
    rate.Stars.emplace_back(star);
  }
  rate.SubmitButton = &menuButton(build, box, "SubmitButton", "rate.submit", {0, -120}, {280, 80},
                                  {call(rate, &RateUs::Submit), call(rate, &RateUs::Close)}, kGreen)
                           .object();
  rate.ThanksButton = &menuButton(build, box, "ThanksButton", "rate.thanks", {0, -120}, {280, 80},
                                  {call(rate, &RateUs::Thanks)}, kGrey)
                           .object();
  menuButton(build, box, "CloseButton", "common.close", {280, 170}, {120, 50},
             {call(rate, &RateUs::Close)}, kGrey);
  bindButton(*build.mainPanel, "RateButton", call(rate, &RateUs::OpenRateUs));
}

void addLanguages(Build& build) {
  SceneObject& box = dialog(build.canvas, "LanguagePanel", "language.title", {760, 520});
  SceneObject& panelObject = *box.parent();
  panelObject.setActive(true);  // shown until a language has been chosen once
  auto& language = panelObject.addComponent<SetLanguage>();
  language.Languages.clear();
  const auto languages = languageList();
  for (std::size_t i = 0; i < languages.size(); ++i) {
    const float x = i % 2 == 0 ? -170.0f : 170.0f;
    const float y = 150.0f - 70.0f * static_cast<float>(i / 2);
    engine::Button& b =
        menuButton(build, box, "Language" + std::to_string(i), "", {x, y}, {300, 60},
                   {call(language, &SetLanguage::ChangeLanguage, static_cast<int>(i))}, kGrey);
    label(b.object(), "Name", languages[i].name, {0, 0}, {260, 50}, 26);
    SceneObject& tick = panel(b.object(), "Tick", {130, 0}, {24, 24}, kGreen, false);
    tick.component<engine::Image>()->raycastTarget = false;
    language.Languages.push_back(languages[i].name);
    language.Ticks.emplace_back(tick);
  }
  menuButton(build, box, "DoneButton", "language.done", {0, -200}, {240, 70},
             {show(panelObject, false)}, kGreen);
  bindButton(*build.mainPanel, "LanguageButton", show(panelObject, true));
}

void addExit(Build& build) {
  SceneObject& box = dialog(build.canvas, "ExitDialog", "exit.title", {560, 260});
  menuButton(build, box, "YesButton", "common.yes", {-120, -50}, {200, 70},
             {call(build.menu, &Menu_Manager::Quityes)}, kGrey);
  menuButton(build, box, "NoButton", "common.no", {120, -50}, {200, 70},
             {show(*box.parent(), false)}, kGreen);
  bindButton(*build.mainPanel, "ExitButton", show(*box.parent(), true));
}

void addNativeAdSpot(Build& build) {
  // Kept for the native ad panel of the ad layer; nothing in the menu shows it.
  SceneObject& spot = panel(build.canvas, "NativeAdDialog", {0, 0}, {600, 400}, kDark, false);
  build.menu.nativeadsdia = &spot;
}
}  // namespace

void addDialogs(Build& build) {
  addNativeAdSpot(build);
  addRating(build);
  addExit(build);
  addLanguages(build);
  addPrivacy(build);
}

}  // namespace content::main_menu
