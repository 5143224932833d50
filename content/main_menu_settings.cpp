/*
 * Builds the settings dialog: rows for quality, controls, music and sound, then two wide buttons
 * and a close cross. Buttons call methods of the menu controller, and the objects that show the
 * current setting are stored back into that controller's fields. Opening and closing swaps this
 * dialog with the main panel, so build.mainPanel must be set before addSettings runs.
 */
#include "content/main_menu_parts.h"
#include "content/ui_kit.h"

namespace content::main_menu {

using engine::SceneObject;
using engine::Vec2;

namespace {
constexpr Vec2 kBox{880, 560};
constexpr Vec2 kChoice{176, 56};
constexpr float kCaptionX = -320;
constexpr float kFirstChoiceX = -112;
// Button width plus a gap of two spacings, so neighbours in a row never touch.
constexpr float kChoiceStep = kChoice.x + 2 * theme::kSpacing;

// A choice button with a mark the menu controller shows for the stored choice.
SceneObject& choice(Build& build, SceneObject& parent, const std::string& name,
                    const std::string& key, Vec2 position, std::function<void()> action) {
  engine::Button& b =
      menuButton(build, parent, name, key, position, kChoice, {action}, Tone::Neutral);
  // Returns the mark, not the button, because the mark is what the controller's fields must hold.
  return choiceMark(b.object(), "Marker", kChoice);
}

engine::TextLabel& caption(SceneObject& box, const std::string& name, const std::string& key,
                           float y) {
  engine::TextLabel& text =
      localizedLabel(box, name, key, {kCaptionX, y}, {176, 48}, theme::kButtonSize);
  // Captions share one x and width, so left alignment makes them start on one edge whatever the
  // length of the translated text.
  text.align = engine::TextAlign::Left;
  return text;
}

// A toggle pair: the button shown while the sound is on switches it off, and the other way.
void togglePair(Build& build, SceneObject& parent, const std::string& stem, float y,
                void (Menu_Manager::*off)(), void (Menu_Manager::*on)(),
                engine::Ref<SceneObject>& shownWhileOff, engine::Ref<SceneObject>& shownWhileOn) {
  Menu_Manager& menu = build.menu;
  // Both buttons take the same place, so exactly one of them may be active at a time.
  const Vec2 at{kFirstChoiceX, y};
  // Named after what a press does but labelled with the present state: "MusicOn" reads
  // "settings.off" and calls the on method.
  SceneObject& offButton = menuButton(build, parent, stem + "On", "settings.off", at, kChoice,
                                      {call(menu, on)}, Tone::Neutral)
                               .object();
  SceneObject& onButton = menuButton(build, parent, stem + "Off", "settings.on", at, kChoice,
                                     {call(menu, off)}, Tone::Confirm)
                              .object();
  // The pair starts in the sound-on state. The references handed out below let the controller
  // change that.
  offButton.setActive(false);
  // Each button hides itself and shows its partner, which keeps the pair exclusive after every
  // press.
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
  SceneObject& box = dialog(build.canvas, "Settings", "settings.title", kBox);
  // The box's parent is the whole dialog, and that is what gets shown and hidden.
  SceneObject& settings = *box.parent();
  caption(box, "QualityTitle", "settings.quality", 136);
  const char* qualities[] = {"settings.low", "settings.medium", "settings.high"};
  // Marks are appended in the order low, medium, high, so a mark's index in QualityHower equals
  // the number its button passes to Qualitybtn.
  for (int q = 0; q < 3; ++q)
    menu.QualityHower.emplace_back(
        choice(build, box, "Quality" + std::to_string(q), qualities[q],
               {kFirstChoiceX + kChoiceStep * static_cast<float>(q), 136},
               call(menu, &Menu_Manager::Qualitybtn, q)));
  caption(box, "ControlsTitle", "settings.controls", 48);
  menu.LeftRightHower = &choice(build, box, "ArrowsButton", "settings.arrows", {kFirstChoiceX, 48},
                                call(menu, &Menu_Manager::ButtonFuction));
  menu.SteeringHower =
      &choice(build, box, "SteeringButton", "settings.steering", {kFirstChoiceX + kChoiceStep, 48},
              call(menu, &Menu_Manager::SteeringFunction));
  caption(box, "MusicTitle", "settings.music", -40);
  // The controller's "On" field receives the button that turns the music on, which is the one
  // shown while it is off.
  togglePair(build, box, "Music", -40, &Menu_Manager::MenusoundOFF, &Menu_Manager::MenusoundOn,
             menu.MenuSoundOn, menu.MenuSoundOff);
  caption(box, "SoundTitle", "settings.sound", -128);
  togglePair(build, box, "Sound", -128, &Menu_Manager::GameSoundOFF, &Menu_Manager::GameSoundON,
             menu.GameSoundOn, menu.GameSoundOff);
  menuButton(build, box, "PrivacyButton", "settings.privacy", {-168, -216}, {304, 56},
             {call(menu, &Menu_Manager::privacypolicyBtn)}, Tone::Neutral);
  menuButton(build, box, "RateButton", "menu.rate", {168, -216}, {304, 56},
             {call(menu, &Menu_Manager::RateUSBtn)}, Tone::Neutral);
  closeCross(build, box, kBox, {show(settings, false), show(*build.mainPanel, true)});
  // Bound twice because each call adds one action: open the dialog, then hide the main panel. The
  // close cross undoes both.
  bindButton(*build.mainPanel, "Corner/SettingsButton", show(settings, true));
  bindButton(*build.mainPanel, "Corner/SettingsButton", show(*build.mainPanel, false));
}

}  // namespace content::main_menu
