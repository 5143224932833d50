/*
 * Builds the "Test" scene, a panel of buttons that call the ad, reward and scene-changing code by
 * hand, with a text area for the log. The recipe places the ad rig with its debug flag set, then
 * the log text, and gives that text to the calling script before the buttons are bound. Three
 * helpers add the buttons, and their fixed positions fit together into two columns with one row
 * beneath.
 */
#include <functional>

#include "ads/ads_loader.h"
#include "ads/free_cash_script.h"
#include "ads/integration_daily_rewards.h"
#include "ads/integration_timed_rewards.h"
#include "ads/test_calling.h"
#include "content/ad_rig.h"
#include "content/build_list.h"
#include "content/ui_kit.h"
#include "core/loading_manager.h"
#include "engine/daily_rewards.h"
#include "engine/scenes.h"

namespace content {

namespace {
using engine::SceneObject;
using engine::Vec2;

struct Entry {
  const char* name;
  const char* text;
  std::function<void()> action;
};

// Stacks buttons downwards from y = 250 in steps of 58, which leaves 10 between buttons 48 high.
// Eight entries end at 250 - 7 * 58 = -156.
void column(SceneObject& parent, float x, const std::vector<Entry>& entries) {
  float y = 250;
  for (const Entry& e : entries) {
    button(parent, e.name, e.text, {x, y}, {250, 48}).addListener(e.action);
    y -= 58;
  }
}

void placementButtons(SceneObject& root, TestCalling& panel) {
  const engine::Ref<TestCalling> p(panel);
  // Turns a method pointer into a listener. The inner lambda copies the reference and the pointer,
  // since it runs long after this function has returned, and it does nothing once the panel is
  // gone.
  const auto call = [p](void (TestCalling::*op)()) {
    return [p, op] {
      if (p) ((*p).*op)();
    };
  };
  column(root, -500,
         {{"MainMenu_Ads", "Main menu", call(&TestCalling::MainMenu_Ads)},
          {"PauseMenuAds", "Pause", call(&TestCalling::PauseMenuAds)},
          {"Pause_RestartAds", "Pause restart", call(&TestCalling::Pause_RestartAds)},
          {"Pause_HomeAds", "Pause home", call(&TestCalling::Pause_HomeAds)},
          {"GameOver_HomeAds", "Result home", call(&TestCalling::GameOver_HomeAds)},
          {"GameOver_NextAds", "Result next", call(&TestCalling::GameOver_NextAds)},
          {"GameOver_RestartAds", "Result restart", call(&TestCalling::GameOver_RestartAds)},
          {"FreeCash", "Free cash", call(&TestCalling::FreeCash)}});
  // These five entries run from y = 250 down to 18; `extraButtons` carries on beneath them and
  // counts on there being five.
  column(root, -220,
         {{"LoadTestScene", "Reload test", call(&TestCalling::LoadTestScene)},
          {"LoadGameOver", "Game over", call(&TestCalling::LoadGameOver)},
          {"LoadMainMenu", "Game menu", call(&TestCalling::LoadMainMenu)},
          {"LoadPause", "Pause scene", call(&TestCalling::LoadPause)},
          {"ClearLog", "Clear log", call(&TestCalling::ClearLog)}});
  // The demonstration's opening screen and the pair that changes through the loading window,
  // on the row under both columns.
  button(root, "LoadAdsSplash", "Demo splash", {-500, -330}, {250, 48}).addListener([] {
    engine::Scenes::load(kAdsSplashScene);
  });
  button(root, "LoadFirstScene", "First scene", {-220, -330}, {250, 48}).addListener([] {
    engine::Scenes::load("FirstScene");
  });
}

void extraButtons(SceneObject& root) {
  auto& freeCoins = root.createChild("FreeCoinsHolder").addComponent<FreeCashScript>();
  const engine::Ref<FreeCashScript> coins(freeCoins);
  // Looks the loader up at each press, not when the button is made, so the press reaches whichever
  // instance is current then and is ignored when there is none.
  const auto loader = [](void (AdsLoader::*op)()) {
    return [op] {
      if (AdsLoader* l = AdsLoader::instance.get()) (l->*op)();
    };
  };
  // Skips the five buttons already in this column: 250 - 5 * 58 = -40, so the three here stand at
  // -40, -98 and -156. Adding an entry above means raising the 5, or the buttons overlap.
  float y = 250 - 5 * 58;
  const std::vector<Entry> entries = {
      {"FreeCoins", "Free coins",
       [coins] {
         if (coins) coins->FreeCashVideoShow();
       }},
      {"ShowBanner", "Banner on", loader(&AdsLoader::ShowBanner_Bottom)},
      {"HideBanner", "Banner off", loader(&AdsLoader::HideBanner)}};
  for (const Entry& e : entries) {
    button(root, e.name, e.text, {-220, y}, {250, 48}).addListener(e.action);
    y -= 58;
  }
}
// The rewards package's panels with the game's hooks bound to their buttons.
void rewardButtons(SceneObject& root) {
  SceneObject& holder = root.createChild("RewardPanels");
  auto& daily = holder.addComponent<engine::DailyRewardsPanel>();
  // Only sets the hook; the loader is looked up when the panel calls it, and without one nothing
  // is doubled here.
  daily.onDoubleReward = [] {
    if (AdsLoader* l = AdsLoader::instance.get()) l->DoubleDailyReward();
  };
  auto& timed = holder.addComponent<engine::TimedRewardsPanel>();
  timed.onReload = [] {
    // Reads the name when the reload is asked for, so it is the scene active then that loads
    // again. It goes through the loading manager when one exists and straight through the engine
    // otherwise.
    const std::string active = engine::Scenes::activeSceneName();
    if (LoadingManager* loading = LoadingManager::instance.get())
      loading->LoadLevel(active, active);
    else
      engine::Scenes::load(active);
  };
  holder.addComponent<IntegrationDailyRewards>();
  holder.addComponent<IntegrationTimedRewards>();
  const engine::Ref<engine::DailyRewardsPanel> d(daily);
  const engine::Ref<engine::TimedRewardsPanel> t(timed);
  // The positions carry on the 58 step under both columns: -156 is followed by -214 and -272, and
  // the row at -330 comes next. The day and reward numbers are fixed test values.
  const std::vector<std::pair<Vec2, Entry>> entries = {
      {{-500, -214},
       {"ClaimDay3", "Claim day 3",
        [d] {
          if (d) d->Claim(3);
        }}},
      {{-500, -272},
       {"DoubleReward", "Double reward",
        [d] {
          if (d) d->DoubleReward();
        }}},
      {{-220, -214},
       {"ClaimTimed", "Claim timed",
        [t] {
          if (t) t->Claim(0);
        }}},
      {{-220, -272}, {"ReloadTimed", "Reload", [t] {
                        if (t) t->Reload();
                      }}}};
  for (const auto& [at, e] : entries)
    button(root, e.name, e.text, at, {250, 48}).addListener(e.action);
}
}  // namespace

engine::SceneRecipe adsTestScene() {
  return {"Test", {[](engine::Scene& scene) {
            addAdRig(scene, true);
            SceneObject& root = canvas(scene, "TestCanvas");
            fullPanel(root, "Background", {0.08f, 0.09f, 0.12f, 1});
            label(root, "Title", "AD TEST PANEL", {-360, 320}, {700, 60}, 40);
            SceneObject& logPanel = panel(root, "DebugPanel", {300, -20}, {620, 620});
            auto& debugText = label(logPanel, "DebugText", "", {0, 0}, {600, 600}, 16);
            debugText.align = engine::TextAlign::Left;
            auto& calling = root.addComponent<TestCalling>();
            calling.DebugText = debugText;
            placementButtons(root, calling);
            extraButtons(root);
            rewardButtons(root);
          }}};
}

}  // namespace content
