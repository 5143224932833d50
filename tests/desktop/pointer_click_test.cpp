#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/preferences.h"
#include "engine/ui.h"
#include "tests/support/run_game.h"
#include "tests/support/test_world.h"

extern char** environ;

namespace {

bool onPath(const std::string& program) {
  for (const char* dir : {"/usr/bin", "/bin", "/usr/local/bin"})
    if (std::filesystem::exists(std::filesystem::path(dir) / program)) return true;
  return false;
}

// A process of ours, ended and reaped when the object goes.
class Child {
 public:
  Child(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
      if (!std::string_view(*e).starts_with("SDL_VIDEODRIVER=") &&
          !std::string_view(*e).starts_with("DISPLAY="))
        env.push_back(*e);
    env.insert(env.end(), extraEnv.begin(), extraEnv.end());
    std::vector<char*> argv, envp;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    argv.push_back(nullptr);
    envp.push_back(nullptr);
    if (posix_spawnp(&pid_, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
  }
  ~Child() { stop(); }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  int wait() {
    int status = 0;
    if (pid_ > 0 && waitpid(pid_, &status, 0) == pid_) pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  void stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    wait();
  }
  bool started() const { return pid_ > 0; }

 private:
  pid_t pid_ = -1;
};

int run(const std::vector<std::string>& args, const std::string& display) {
  Child child(args, {"DISPLAY=" + display});
  return child.wait();
}

// Where a widget's centre is on a 1280 by 720 window (rows from the top).
std::pair<int, int> windowPoint(const std::string& path) {
  auto game = bootRealGame();
  engine::SceneObject* object = nullptr;
  for (int frame = 0; frame < 600 && !object; ++frame) {
    game->frame();
    object = engine::findByPath(path);
  }
  if (!object || !object->component<engine::UiRect>()) return {-1, -1};
  const engine::Vec4 r = object->component<engine::UiRect>()->screenRect();
  return {static_cast<int>(r.x + r.z / 2), static_cast<int>(720 - (r.y + r.w / 2))};
}

// A person's way into level 3: the mouse on the menu, the level buttons and Next, in a real
// window on a virtual display, through the same presses scenarios use.
TEST(PointerClick, ClickingALevelButtonUnderXvfbSelectsThatLevel) {
  if (!onPath("Xvfb") || !onPath("xdotool")) GTEST_SKIP() << "Xvfb and xdotool are needed";
  TemporaryFolder data;
  {
    engine::RuntimeConfig config;
    config.dataDir = data.path();
    TestWorld seed(config);  // a player past the first start and its dialogs, 5 levels open
    engine::Preferences::setInt("Onetime", 1);
    engine::Preferences::setInt("coins", 200);
    engine::Preferences::setInt("Privacypolicycheck", 1);
    engine::Preferences::setInt("isLanguageSelected", 1);
    engine::Preferences::setInt("UnlockLevel", 5);
  }
  const std::vector<std::string> steps = {"//PlayButton", "//MissionModeButton", "//ModePlayButton",
                                          "//3", "Canvas/LevelSelection/Next"};
  std::vector<std::pair<int, int>> points;
  for (const auto& step : steps) {
    points.push_back(windowPoint(step));
    ASSERT_GE(points.back().first, 0) << step;
  }
  const std::string display = ":" + std::to_string(90 + getpid() % 500);
  Child xvfb({"Xvfb", display, "-screen", "0", "1280x720x24", "-nolisten", "tcp"}, {});
  ASSERT_TRUE(xvfb.started());
  bool ready = false;
  for (int i = 0; i < 50 && !ready; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ready = run({"xdotool", "getdisplaygeometry"}, display) == 0;
  }
  ASSERT_TRUE(ready) << "the virtual display did not come up";
  Child game({OFFROAD_EXECUTABLE, "--data-dir", data.path().string()},
             {"DISPLAY=" + display, "SDL_VIDEODRIVER=x11", "LP_NUM_THREADS=2"});
  ASSERT_TRUE(game.started());
  std::this_thread::sleep_for(std::chrono::seconds(7));  // splash, then the menu settles
  for (const auto& [x, y] : points) {
    run({"xdotool", "mousemove", "--sync", std::to_string(x), std::to_string(y), "click", "1"},
        display);
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
  }
  game.stop();
  const GameRun check = runScenario("wait 0.1\nexpect-pref LevelNo 3\n", {}, data.path());
  EXPECT_EQ(check.exitCode, 0) << check.output;
}

}  // namespace
