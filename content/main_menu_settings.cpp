#include "content/main_menu_parts.h"
#include "content/ui_kit.h"

namespace content::main_menu {

using engine::SceneObject;
using engine::Vec2;

namespace {
// A choice button with a marker child the menu controller shows for the stored choice.
SceneObject& choice(Build& build, SceneObject& parent, const std::string& name,
                    const std::string& key, Vec2 position, std::function<void()> action) {
  engine::Button& b = menuButton(build, parent, name, key, position, {220, 64}, {action}, kGrey);
  SceneObject& marker = panel(b.object(), "Marker", {0, -38}, {220, 8}, kAccent, false);
  marker.component<engine::Image>()->raycastTarget = false;
  return marker;
}

// A toggle pair: the button shown while the sound is on switches it off, and the other way.
void togglePair(Build& build, SceneObject& parent, const std::string& stem, float y,
                void (Menu_Manager::*off)(), void (Menu_Manager::*on)(),
                engine::Ref<SceneObject>& shownWhileOff, engine::Ref<SceneObject>& shownWhileOn) {
  Menu_Manager& menu = build.menu;
  SceneObject& offButton = menuButton(build, parent, stem + "On", "settings.off", {160, y},
                                      {200, 64}, {call(menu, on)}, kGrey)
                               .object();
  SceneObject& onButton = menuButton(build, parent, stem + "Off", "settings.on", {160, y},
                                     {200, 64}, {call(menu, off)}, kGreen)
                              .object();
  offButton.setActive(false);
  offButton.component<engine::Button>()->addListener(show(offButton, false));
  offButton.component<engine::Button>()->addListener(show(onButton, true));
  onButton.component<engine::Button>()->addListener(show(onButton, false));
  onButton.component<engine::Button>()->addListener(show(offButton, true));
  shownWhileOff = &offButton;
  shownWhileOn = &onButton;
}
}  // namespace

void addSettings(Build& build) {
  Menu_Manager& menu = build.menu;
  SceneObject& box = dialog(build.canvas, "Settings", "settings.title", {900, 600});
  SceneObject& settings = *box.parent();
  localizedLabel(box, "QualityTitle", "settings.quality", {-300, 170}, {240, 50}, 26);
  const char* qualities[] = {"settings.low", "settings.medium", "settings.high"};
  for (int q = 0; q < 3; ++q)
    menu.QualityHower.emplace_back(choice(build, box, "Quality" + std::to_string(q), qualities[q],
                                          {-60.0f + 240.0f * q, 170},
                                          call(menu, &Menu_Manager::Qualitybtn, q)));
  localizedLabel(box, "ControlsTitle", "settings.controls", {-300, 80}, {240, 50}, 26);
  menu.LeftRightHower = &choice(build, box, "ArrowsButton", "settings.arrows", {-60, 80},
                                call(menu, &Menu_Manager::ButtonFuction));
  menu.SteeringHower = &choice(build, box, "SteeringButton", "settings.steering", {180, 80},
                               call(menu, &Menu_Manager::SteeringFunction));
  localizedLabel(box, "MusicTitle", "settings.music", {-300, -10}, {240, 50}, 26);
  togglePair(build, box, "Music", -10, &Menu_Manager::MenusoundOFF, &Menu_Manager::MenusoundOn,
             menu.MenuSoundOn, menu.MenuSoundOff);
  localizedLabel(box, "SoundTitle", "settings.sound", {-300, -90}, {240, 50}, 26);
  togglePair(build, box, "Sound", -90, &Menu_Manager::GameSoundOFF, &Menu_Manager::GameSoundON,
             menu.GameSoundOn, menu.GameSoundOff);
  menuButton(build, box, "PrivacyButton", "settings.privacy", {-200, -190}, {320, 64},
             {call(menu, &Menu_Manager::privacypolicyBtn)}, kGrey);
  menuButton(build, box, "RateButton", "menu.rate", {200, -190}, {320, 64},
             {call(menu, &Menu_Manager::RateUSBtn)}, kGrey);
  menuButton(build, box, "CloseButton", "common.close", {0, -260}, {240, 64},
             {show(settings, false), show(*build.mainPanel, true)});
  bindButton(*build.mainPanel, "SettingsButton", show(settings, true));
  bindButton(*build.mainPanel, "SettingsButton", show(*build.mainPanel, false));
}

}  // namespace content::main_menu
