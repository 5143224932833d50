/*
 * Builds the main panel, the mode choice, the top bar, the loading overlays and the sound sources
 * of the main menu. The functions share one Build: addSounds fills the cues that buttons pick up
 * while they are made, and addMainPanel stores the panel that addModePanel later extends. Objects
 * the controller works with go into its fields. Some buttons are created with part of their
 * actions, and a later piece adds the rest by name, so button names are part of the contract.
 */
#include "content/main_menu_parts.h"
#include "content/menu_sounds.h"
#include "content/ui_cues.h"
#include "content/ui_kit.h"
#include "engine/audio.h"
#include "engine/tween.h"
#include "uifx/easy_ui_animate.h"

namespace content::main_menu {

using engine::SceneObject;

namespace {
// A balance in the top bar: its icon, then the number.
engine::TextLabel& balance(SceneObject& parent, const std::string& name, Icon unit, float x) {
  // The chip takes the suffix so that the plain name stays with the number's label.
  SceneObject& chip = parent.createChild(name + "Box");
  // Pinned to the top-left corner, x being the chip's centre. At 128 and 344 the chips span 28 to
  // 228 and 244 to 444, leaving 16 between them.
  pin(chip, {0, 1}, {x, -52}, {200, 56});
  auto& look = chip.addComponent<engine::Image>();
  look.color = theme::kPanel;
  look.style = theme::chipStyle(28);
  icon(chip, "Unit", unit, {-72, 0}, {44, 44});
  engine::TextLabel& amount = label(chip, name, "0", {24, 0}, {128, 48}, theme::kHeadingSize);
  // Left alignment keeps the first digit in place beside the icon while the number grows.
  amount.align = engine::TextAlign::Left;
  return amount;
}

engine::AudioSource& source(SceneObject& object, std::shared_ptr<engine::AudioClip> clip,
                            bool loop) {
  auto& audio = object.addComponent<engine::AudioSource>();
  audio.clip = std::move(clip);
  audio.loop = loop;
  // Looping clips start by themselves; a one-shot clip waits until it is played.
  audio.playOnStart = loop;
  audio.spatialBlend = 0;
  return audio;
}
}  // namespace

void addSounds(Build& build) {
  SceneObject& manager = build.menu.object();
  // Has to happen before the first button is built: menuButton chooses the press sound at that
  // moment, and without cues a back button would keep the ordinary click.
  build.cues = &addUiCues(manager, &source(manager, clickClip(), false));
  build.menu.MenuMusic = &source(build.scene.createObject("MenuMusic"), menuMusicClip(), true);
  engine::AudioSource& ocean = source(build.scene.createObject("Ocean"), oceanClip(), true);
  ocean.volume = 0.35f;
  build.menu.oceansound = &ocean;
}

void addMainPanel(Build& build) {
  Menu_Manager& menu = build.menu;
  SceneObject& main = build.canvas.createChild("MainMenuPanel");
  stretch(main);
  // addModePanel dereferences this pointer, so this function must run first.
  build.mainPanel = &main;
  engine::TextLabel& title =
      label(main, "Title", "OFFROAD DRIVING", {0, 216}, {760, 88}, 64, theme::kPrimary);
  auto& pop = title.object().addComponent<EasyUIAnimate>();
  pop.Scale = true;
  pop.StartScale = 0.6f;
  pop.ScaleTime = 0.6f;
  // This easing overshoots the final size a little and then settles back.
  pop.ScaleEase = engine::Easing::kOutBack;
  const engine::Vec2 side{256, theme::kLargeButtonHeight};
  // The mode panel does not exist yet, so addModePanel binds the step that shows it. A press then
  // plays the click, calls PlayBtn, hides this panel and shows the mode panel, in that order.
  menuIconButton(build, main, "PlayButton", Icon::Play, "menu.play", {0, -208}, {320, 96},
                 {call(menu, &Menu_Manager::PlayBtn), show(main, false)});
  menuIconButton(build, main, "GarageButton", Icon::Wrench, "menu.garage", {-344, -208}, side,
                 {call(menu, &Menu_Manager::StoreBtn)},
                 Tone::Neutral);  // the garage binds the rest
  menuIconButton(build, main, "FreeCoinsButton", Icon::Coin, "menu.freeCoins", {344, -208}, side,
                 {call(menu, &Menu_Manager::ShowRewardedVideo)}, Tone::Confirm);
  const engine::Vec2 small{240, 56};
  // With an empty action list a press just plays its cue; bindButton can add more under this name.
  menuButton(build, main, "RateButton", "menu.rate", {-136, -304}, small, {}, Tone::Neutral);
  menuButton(build, main, "MoreGamesButton", "menu.moreGames", {136, -304}, small,
             {call(menu, &Menu_Manager::MoreGameBtn)}, Tone::Neutral);
  // The corner buttons stay in the top-right corner of any screen.
  SceneObject& corner = main.createChild("Corner");
  // The 304 units hold widths of 176, 56 and 56 with two gaps of 8. Changing a button's width
  // means moving its neighbours and resizing this box.
  pin(corner, {1, 1}, {-160, -52}, {304, 56});
  menuButton(build, corner, "LanguageButton", "menu.language", {-64, 0}, {176, 56}, {},
             Tone::Neutral);
  menuIconButton(build, corner, "SettingsButton", Icon::Gear, "", {60, 0}, {56, 56}, {},
                 Tone::Neutral);
  menuIconButton(build, corner, "ExitButton", Icon::Close, "", {124, 0}, {56, 56}, {},
                 Tone::Neutral);
}

void addModePanel(Build& build) {
  Menu_Manager& menu = build.menu;
  SceneObject& modes = shade(build.canvas, "ModePanel", false);
  showTransition(modes, false);
  // Despite its name, this field holds the mode panel; the screen with the level grid is in
  // levelselection.
  menu.LevelSelectionPanel = &modes;
  localizedLabel(modes, "Title", "mode.title", {0, 248}, {800, 72}, theme::kTitleSize);
  SceneObject* cards[2] = {};
  // Builds one card and returns its choice mark, not the button. The mark is a direct child of the
  // button, which is how the loop below finds the button again through parent().
  auto card = [&](const char* name, const char* key, const char* hint, Icon picture, float x,
                  void (Menu_Manager::*choose)()) {
    const engine::Vec2 size{400, 256};
    engine::Button& b =
        menuButton(build, modes, name, "", {x, 24}, size, {call(menu, choose)}, Tone::Raised);
    // Replaces the button's own look with a panel's, since the card carries a picture and two
    // lines of text.
    b.object().component<engine::Image>()->style = theme::panelStyle();
    icon(b.object(), "Picture", picture, {0, 56}, {88, 88});
    localizedLabel(b.object(), "Text", key, {0, -24}, {360, 48}, theme::kHeadingSize);
    engine::TextLabel& hintLabel =
        localizedLabel(b.object(), "Hint", hint, {0, -80}, {360, 48}, theme::kBodySize);
    hintLabel.color = theme::kTextSecondary;
    return &choiceMark(b.object(), "Chosen", size);
  };
  cards[0] = card("FreeModeButton", "mode.free", "mode.freeHint", Icon::SteeringWheel, -224,
                  &Menu_Manager::FreeMode);
  cards[1] = card("MissionModeButton", "mode.mission", "mode.missionHint", Icon::Flag, 224,
                  &Menu_Manager::MissionMode);
  // NEXT plays the missions until a card is pressed, so that card reads as chosen from the
  // start; only one card reads as chosen at a time.
  cards[1]->setActive(true);
  // For i = 0 the other card is 1, and for i = 1 it is 0. The pointers are captured by value
  // because the listener outlives this function and its array. These listeners come after the ones
  // menuButton added, so the mark changes once the controller has been called.
  for (int i = 0; i < 2; ++i)
    cards[i]->parent()->component<engine::Button>()->addListener(
        [chosen = cards[i], other = cards[1 - i]] {
          chosen->setActive(true);
          other->setActive(false);
        });
  // Completes the play button of the main panel; a missing button makes bindButton throw while the
  // scene is being built.
  bindButton(*build.mainPanel, "PlayButton", show(modes, true));
  menuIconButton(build, modes, "ModePlayButton", Icon::Play, "common.next", {424, -280},
                 {256, theme::kLargeButtonHeight},
                 {call(menu, &Menu_Manager::ModePlay), call(menu, &Menu_Manager::levelback)},
                 Tone::Confirm);
  // Reverses what the play button did to the two panels.
  menuIconButton(build, modes, "ModeBackButton", Icon::ArrowLeft, "common.back", {-424, -280},
                 {256, theme::kLargeButtonHeight},
                 {show(modes, false), show(*build.mainPanel, true)}, Tone::Neutral);
}

void addTopBar(Build& build) {
  SceneObject& bar = build.canvas.createChild("TopBar");
  stretch(bar);
  // The fields get the number labels, not the chips around them, so new text can be set directly.
  build.menu.coins = &balance(bar, "Coins", Icon::Coin, 128);
  build.menu.DiamondTxt = &balance(bar, "Diamonds", Icon::Gem, 344);
}

void addOverlays(Build& build) {
  // Passes false and so starts hidden, while Loading1 below leaves that argument at its default.
  // Both are children of the canvas, drawn over what was added to it before.
  SceneObject& loading = fullPanel(build.canvas, "Loading", theme::kShade, false);
  localizedLabel(loading, "Text", "menu.loading", {0, 0}, {600, 80}, theme::kTitleSize);
  build.menu.Loading = &loading;
  SceneObject& startUp = fullPanel(build.canvas, "Loading1", theme::kScreen);
  localizedLabel(startUp, "Text", "menu.loading", {0, 0}, {600, 80}, theme::kTitleSize);
  build.menu.Loading1 = &startUp;
}

}  // namespace content::main_menu
