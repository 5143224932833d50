#include "content/main_menu_parts.h"
#include "content/menu_sounds.h"
#include "content/ui_kit.h"
#include "engine/audio.h"
#include "engine/tween.h"
#include "uifx/easy_ui_animate.h"

namespace content::main_menu {

using engine::SceneObject;

namespace {
engine::TextLabel& balance(SceneObject& parent, const std::string& name, const char* unit,
                           engine::Vec2 position) {
  SceneObject& box = panel(parent, name + "Box", position, {220, 56}, kDark);
  label(box, "Unit", unit, {-70, 0}, {80, 50}, 22, kAccent);
  return label(box, name, "0", {30, 0}, {140, 50}, 30);
}

engine::AudioSource& source(SceneObject& object, std::shared_ptr<engine::AudioClip> clip,
                            bool loop) {
  auto& audio = object.addComponent<engine::AudioSource>();
  audio.clip = std::move(clip);
  audio.loop = loop;
  audio.playOnStart = loop;
  audio.spatialBlend = 0;
  return audio;
}
}  // namespace

void addSounds(Build& build) {
  SceneObject& manager = build.menu.object();
  source(manager, clickClip(), false);
  build.menu.MenuMusic = &source(build.scene.createObject("MenuMusic"), menuMusicClip(), true);
  engine::AudioSource& ocean = source(build.scene.createObject("Ocean"), oceanClip(), true);
  ocean.volume = 0.35f;
  build.menu.oceansound = &ocean;
}

void addMainPanel(Build& build) {
  Menu_Manager& menu = build.menu;
  SceneObject& main = build.canvas.createChild("MainMenuPanel");
  stretch(main);
  build.mainPanel = &main;
  engine::TextLabel& title =
      label(main, "Title", "OFFROAD DRIVING", {0, 280}, {900, 100}, 72, kAccent);
  auto& pop = title.object().addComponent<EasyUIAnimate>();
  pop.Scale = true;
  pop.StartScale = 0.6f;
  pop.ScaleTime = 0.6f;
  pop.ScaleEase = engine::Easing::kOutBack;
  const engine::Vec2 wide{300, 80};
  menuButton(build, main, "PlayButton", "menu.play", {0, -150}, {360, 100},
             {call(menu, &Menu_Manager::PlayBtn), show(main, false)});
  menuButton(build, main, "GarageButton", "menu.garage", {-420, -150}, wide,
             {call(menu, &Menu_Manager::StoreBtn)});  // the garage binds the rest
  menuButton(build, main, "SettingsButton", "menu.settings", {420, -150}, wide, {});
  menuButton(build, main, "FreeCoinsButton", "menu.freeCoins", {-420, -260}, wide,
             {call(menu, &Menu_Manager::ShowRewardedVideo)}, kGreen);
  menuButton(build, main, "MoreGamesButton", "menu.moreGames", {420, -260}, wide,
             {call(menu, &Menu_Manager::MoreGameBtn)}, kGrey);
  menuButton(build, main, "LanguageButton", "menu.language", {-530, 200}, {200, 60}, {}, kGrey);
  menuButton(build, main, "ExitButton", "menu.exit", {540, 200}, {160, 60}, {}, kGrey);
  menuButton(build, main, "RateButton", "menu.rate", {0, -270}, {240, 70}, {}, kGrey);
}

void addModePanel(Build& build) {
  Menu_Manager& menu = build.menu;
  SceneObject& modes = fullPanel(build.canvas, "ModePanel", kDim, false);
  menu.LevelSelectionPanel = &modes;
  localizedLabel(modes, "Title", "mode.title", {0, 260}, {800, 80}, 52);
  SceneObject* cards[2] = {};
  auto card = [&](const char* name, const char* key, const char* hint, float x,
                  void (Menu_Manager::*choose)()) {
    engine::Button& b =
        menuButton(build, modes, name, "", {x, 20}, {420, 260}, {call(menu, choose)}, kDark);
    localizedLabel(b.object(), "Text", key, {0, 50}, {400, 70}, 48);
    localizedLabel(b.object(), "Hint", hint, {0, -80}, {380, 60}, 22);
    SceneObject& chosen = panel(b.object(), "Chosen", {0, -150}, {420, 12}, kAccent, false);
    return &chosen;
  };
  cards[0] = card("FreeModeButton", "mode.free", "mode.freeHint", -240, &Menu_Manager::FreeMode);
  cards[1] = card("MissionModeButton", "mode.mission", "mode.missionHint", 240,
                  &Menu_Manager::MissionMode);
  // Only one card reads as chosen at a time.
  for (int i = 0; i < 2; ++i)
    cards[i]->parent()->component<engine::Button>()->addListener(
        [chosen = cards[i], other = cards[1 - i]] {
          chosen->setActive(true);
          other->setActive(false);
        });
  bindButton(*build.mainPanel, "PlayButton", show(modes, true));
  menuButton(build, modes, "ModePlayButton", "common.next", {420, -260}, {260, 80},
             {call(menu, &Menu_Manager::ModePlay), call(menu, &Menu_Manager::levelback)}, kGreen);
  menuButton(build, modes, "ModeBackButton", "common.back", {-420, -260}, {260, 80},
             {show(modes, false), show(*build.mainPanel, true)}, kGrey);
}

void addTopBar(Build& build) {
  SceneObject& bar = build.canvas.createChild("TopBar");
  stretch(bar);
  build.menu.coins = &balance(bar, "Coins", "COINS", {-500, 310});
  build.menu.DiamondTxt = &balance(bar, "Diamonds", "GEMS", {500, 310});
}

void addOverlays(Build& build) {
  SceneObject& loading = fullPanel(build.canvas, "Loading", {0, 0, 0, 0.85f}, false);
  localizedLabel(loading, "Text", "menu.loading", {0, 0}, {600, 80}, 48);
  build.menu.Loading = &loading;
  SceneObject& startUp = fullPanel(build.canvas, "Loading1", {0.05f, 0.05f, 0.06f, 1});
  localizedLabel(startUp, "Text", "menu.loading", {0, 0}, {600, 80}, 48);
  build.menu.Loading1 = &startUp;
}

}  // namespace content::main_menu
