/*
 * Plays levels by pressing the game's own buttons and running frames until the screen shows what
 * is expected. autoplay opens the first level through the menus, then for each level engages the
 * autopilot, waits for a result dialog, reads the figures off the HUD and goes on through Next and
 * the loading screen. Player holds the waiting and pressing that the other steps are built on. A
 * step that waits in vain throws, which ends the run but keeps the results gathered so far.
 */
#include "app/autoplay.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>

#include "app/autopilot_service.h"
#include "content/level_scenes.h"
#include "core/level_rules.h"
#include "core/pref_keys.h"
#include "core/scene_names.h"
#include "engine/preferences.h"
#include "engine/scenes.h"
#include "engine/ui.h"
#include "gameplay/t_ui_manager.h"
#include "gameplay/track_game_controller.h"
#include "platform/runtime.h"
#include "uifx/star_fx_controller.h"

namespace {

// How long a player waits for the screen to offer something before giving up.
constexpr double kScreenPatience = 30.0;
// The result dialog follows the finish after a few seconds; a failure shows at once.
constexpr double kAfterLimit = 15.0;

// Frames advance only inside these waits and in runSeconds, so the game stands still while the
// code between them runs.
class Player {
 public:
  explicit Player(engine::Runtime& runtime) : runtime_(runtime) {}

  // The condition is tested before the time limit, so one that already holds succeeds without
  // running a frame. False means that time ran out or the game was asked to quit.
  bool waitUntil(const std::function<bool()>& condition, double seconds) {
    const double end = runtime_.clock().scaledTime + seconds;
    while (!condition()) {
      if (runtime_.quitRequested() || runtime_.clock().scaledTime > end) return false;
      runtime_.frame();
    }
    return true;
  }

  static bool active(const std::string& path) {
    engine::SceneObject* object = engine::findByPath(path);
    return object && object->activeInHierarchy();
  }

  // Taps the button as soon as it can be tapped.
  void press(const std::string& path) {
    // The button is looked up again on every frame, since it may not exist yet or may still refuse
    // the press. The press happens inside the condition, and the wait ends with the first one
    // accepted.
    const bool pressed = waitUntil(
        [&] {
          engine::SceneObject* object = engine::findByPath(path);
          auto* button = object ? object->component<engine::Button>() : nullptr;
          return button && button->press();
        },
        kScreenPatience);
    if (!pressed) throw std::runtime_error("the button " + path + " never became pressable");
  }

  // Looks only once and does not wait for the dialog, so the dialog must already be on screen when
  // this is called.
  void pressIfShown(const std::string& dialog, const std::string& button) {
    if (active(dialog)) press(button);
  }

  // Presses the loading screen's button once it is ready, and waits for the new level.
  void loadThrough() {
    // From the second level on, the track scene is already active before loading, so its name
    // alone proves nothing. A HUD instance other than the old one shows that the new level is
    // there; the old pointer is only compared, never followed.
    const T_UIManager* before = T_UIManager::instance.get();
    press("//LoadButton");
    const bool loaded = waitUntil(
        [before] {
          return engine::Scenes::activeSceneName() == content::kTrackScene &&
                 T_UIManager::instance && T_UIManager::instance.get() != before;
        },
        kScreenPatience);
    if (!loaded) throw std::runtime_error("the track level did not load");
  }

 private:
  engine::Runtime& runtime_;
};

void openFirstLevel(Player& player, engine::Runtime& runtime) {
  if (!player.waitUntil([] { return engine::Scenes::activeSceneName() == SceneNames::kMainMenu; },
                        kScreenPatience))
    throw std::runtime_error("the main menu never showed");
  // Gives the optional dialogs time to appear, because pressIfShown does not wait for them.
  runtime.runSeconds(0.5);
  player.pressIfShown("//PrivacyPolicyDialog", "//AcceptButton");
  player.pressIfShown("//DoneButton", "//DoneButton");
  player.press("//PlayButton");
  player.press("//MissionModeButton");
  player.press("//ModePlayButton");
  // Without a saved value this is level 1, and a value above the level count is brought down to
  // the last level. The level buttons are named by number, so level 7 is pressed as "//7".
  const int highest = std::clamp(engine::Preferences::getInt(PrefKeys::kUnlockLevel, 1), 1,
                                 levelRules().levelCount);
  player.press("//" + std::to_string(highest));
  player.press("Canvas/LevelSelection/Next");
  player.loadThrough();
}

// The star count is read from the effect on the first child of ActionCam. If the object, the child
// or the effect is missing, the count is 0.
int starsShown(const T_UIManager& hud) {
  if (!hud.ActionCam || hud.ActionCam->childCount() == 0) return 0;
  const auto* reveal = hud.ActionCam->child(0).component<starFxController>();
  return reveal ? reveal->ea : 0;
}

// atoi reads the leading number and ignores what follows; a text that does not start with a number
// gives 0.
int labelNumber(const engine::Ref<engine::TextLabel>& label) {
  return label && !label->text.empty() ? std::atoi(label->text.c_str()) : 0;
}

LevelResult playLevel(Player& player) {
  LevelResult result;
  result.level = engine::Preferences::getInt(PrefKeys::kLevelNo);
  if (!TrackGameController::instance) throw std::runtime_error("the track level has no course");
  result.limit = TrackGameController::instance->currentLevelTime();
  // The outcome of the wait is not needed: if neither dialog shows in time, finished stays false
  // and the level counts as failed. A limit of 120 s allows up to 135 s.
  player.waitUntil(
      [] {
        return Player::active("HUD/LevelCompleteDialog") || Player::active("HUD/LevelFailedDialog");
      },
      result.limit + kAfterLimit);
  const T_UIManager& hud = *T_UIManager::instance;
  result.finished = Player::active("HUD/LevelCompleteDialog");
  if (result.finished) {
    result.timeLeft = hud.timeint;
    result.stars = starsShown(hud);
    result.coins = labelNumber(hud.Coins);
    // The label counts only while the diamond display is switched on, so text in a hidden one is
    // not taken for a payment.
    result.diamonds = hud.Diamondobj && hud.Diamondobj->activeSelf() ? labelNumber(hud.Diamond) : 0;
  }
  return result;
}

void print(const LevelResult& r) {
  if (!r.finished) {
    std::printf("Level %d: failed, the %d s ran out\n", r.level, r.limit);
  } else {
    std::printf("Level %d: finished with %d s left of %d, %d star%s, %d coins paid%s\n", r.level,
                r.timeLeft, r.limit, r.stars, r.stars == 1 ? "" : "s", r.coins,
                r.diamonds > 0 ? " and a diamond" : "");
  }
  std::fflush(stdout);
}

void printSummary(const std::vector<LevelResult>& results) {
  int finished = 0, left = 0, coins = 0, stars[4] = {0, 0, 0, 0};
  for (const LevelResult& r : results) {
    if (!r.finished) continue;
    ++finished;
    left += r.timeLeft;
    coins += r.coins;
    // The mask keeps the index within the four counters. Finishes with 0 stars are counted here
    // too but get no figure of their own in the summary.
    ++stars[r.stars & 3];
  }
  std::printf(
      "Autoplay: %d of %zu levels finished; 3 stars %d, 2 stars %d, 1 star %d; "
      "%d s left in all, %d coins paid\n",
      finished, results.size(), stars[3], stars[2], stars[1], left, coins);
}

}  // namespace

std::vector<LevelResult> autoplay(engine::Runtime& runtime, int levels) {
  Player player(runtime);
  std::vector<LevelResult> results;
  try {
    openFirstLevel(player, runtime);
    for (int played = 0; played < levels; ++played) {
      // Engaging again for each level makes the service forget its car, so the pilot takes up the
      // route of the level just loaded.
      engageAutopilot(runtime, true);
      results.push_back(playLevel(player));
      print(results.back());
      const bool last = results.back().level >= levelRules().levelCount;
      // Checked before Next is pressed, so no further level is loaded after a failure, the last
      // wanted level or the last level of the game.
      if (!results.back().finished || played + 1 == levels || last) break;
      player.press("HUD/LevelCompleteDialog/LevelNextBtn");
      player.loadThrough();
    }
  } catch (const std::exception& error) {
    std::printf("Autoplay stopped: %s\n", error.what());
  }
  // Reached after a normal end and after an exception alike, so the wheel is given back in both
  // cases.
  engageAutopilot(runtime, false);
  printSummary(results);
  return results;
}

// A run that starts near the end of the game cannot reach the wanted count, so fewer levels are
// enough. With 10 levels, a start at 8 and 5 wanted, 3 are possible, and three finished levels
// give 0. A run without results gives 1.
int autoplayExitCode(const std::vector<LevelResult>& results, int wanted) {
  bool allFinished = !results.empty();
  for (const LevelResult& r : results) allFinished = allFinished && r.finished;
  const int possible = results.empty() ? wanted : levelRules().levelCount - results[0].level + 1;
  return allFinished && static_cast<int>(results.size()) >= std::min(wanted, possible) ? 0 : 1;
}
