#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <thread>

#include "engine/preferences.h"
#include "tests/support/run_game.h"
#include "tests/support/test_world.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

bool onPath(const std::string& program) {
  for (const char* dir : {"/usr/bin", "/bin", "/usr/local/bin"})
    if (std::filesystem::exists(std::filesystem::path(dir) / program)) return true;
  return false;
}

// Lines a child writes, read with a deadline so a silent child cannot hang the test.
class LineReader {
 public:
  explicit LineReader(int fd) : fd_(fd) {}
  std::optional<std::string> next(Clock::time_point deadline) {
    for (;;) {
      if (const auto end = pending_.find('\n'); end != std::string::npos) {
        std::string line = pending_.substr(0, end);
        pending_.erase(0, end + 1);
        return line;
      }
      if (readSome(fd_, deadline, pending_) != ReadResult::Data) return std::nullopt;
    }
  }

 private:
  int fd_;
  std::string pending_;
};

// A process of ours with its standard input and output on pipes, ended and reaped when the
// object goes.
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
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, in[1]);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    if (posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    close(out[1]);
    toChild_ = in[1];
    fromChild_ = out[0];
  }
  ~Child() {
    stop();
    if (toChild_ >= 0) close(toChild_);
    if (fromChild_ >= 0) close(fromChild_);
  }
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
  void send(const std::string& line) {
    const std::string text = line + "\n";
    ASSERT_EQ(write(toChild_, text.data(), text.size()), static_cast<ssize_t>(text.size()));
  }
  LineReader reader() const { return LineReader(fromChild_); }

 private:
  pid_t pid_ = -1;
  int toChild_ = -1;
  int fromChild_ = -1;
};

int run(const std::vector<std::string>& args, const std::string& display) {
  Child child(args, {"DISPLAY=" + display});
  return child.wait();
}

// The game in a window, questioned through its console between frames.
class WindowedGame {
 public:
  WindowedGame(const std::filesystem::path& data, const std::string& display)
      : child_({OFFROAD_EXECUTABLE, "--console", "--data-dir", data.string()},
               {"DISPLAY=" + display, "SDL_VIDEODRIVER=x11", "LP_NUM_THREADS=2"}),
        out_(child_.reader()) {}
  bool started() const { return child_.started(); }
  // The console's answer to one line: what it printed, and whether it ended with "ok".
  std::pair<bool, std::string> ask(const std::string& line) {
    child_.send(line);
    std::string printed;
    while (auto reply = out_.next(Clock::now() + kGamePatience)) {
      if (*reply == "ok") return {true, printed};
      if (reply->starts_with("failed: ")) return {false, *reply};
      printed += *reply + "\n";
    }
    return {false, "no answer from the game"};
  }
  // Asks until the answer is "ok", or gives up at the deadline with the last answer.
  std::pair<bool, std::string> askUntil(const std::string& line) {
    const auto deadline = Clock::now() + kGamePatience;
    auto answer = ask(line);
    while (!answer.first && Clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      answer = ask(line);
    }
    return answer;
  }
  int quit() {
    child_.send("quit");
    return child_.wait();
  }

 private:
  Child child_;
  LineReader out_;
};

// Where a pointer would press the button now, once it has stayed put between two looks (a
// panel that slides in has come to rest).
std::optional<std::pair<int, int>> restingPressPoint(WindowedGame& game, const std::string& path) {
  const auto deadline = Clock::now() + kGamePatience;
  std::string last;
  while (Clock::now() < deadline) {
    const auto [ok, printed] = game.askUntil("expect-pressable " + path);
    if (!ok) return std::nullopt;
    if (printed == last) {
      std::istringstream words(printed.substr(printed.rfind(" at ") + 4));
      int x = 0, y = 0;
      words >> x >> y;
      return std::pair{x, y};
    }
    last = printed;
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
  }
  return std::nullopt;
}

// A virtual display on a number the server picks itself, so parallel tests never collide.
class VirtualDisplay {
 public:
  VirtualDisplay()
      : server_({"Xvfb", "-displayfd", "1", "-screen", "0", "1280x720x24", "-nolisten", "tcp"},
                {}) {
    LineReader out = server_.reader();
    if (auto number = out.next(Clock::now() + kGamePatience)) name_ = ":" + *number;
  }
  const std::string& name() const { return name_; }

 private:
  Child server_;
  std::string name_;
};

// A person's way into level 3: the mouse on the menu, the level buttons and Next, in a real
// window on a virtual display. Each click waits until its button is on screen, uncovered and
// at rest, however slowly a loaded machine draws.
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
  VirtualDisplay display;
  ASSERT_FALSE(display.name().empty()) << "the virtual display did not come up";
  WindowedGame game(data.path(), display.name());
  ASSERT_TRUE(game.started());
  for (const std::string step : {"//PlayButton", "//MissionModeButton", "//ModePlayButton", "//3",
                                 "Canvas/LevelSelection/Next"}) {
    const auto point = restingPressPoint(game, step);
    ASSERT_TRUE(point) << step << " never became pressable";
    run({"xdotool", "mousemove", "--sync", std::to_string(point->first),
         std::to_string(point->second), "click", "1"},
        display.name());
  }
  const auto [chosen, answer] = game.askUntil("expect-pref LevelNo 3");
  EXPECT_TRUE(chosen) << answer;
  EXPECT_EQ(game.quit(), 0);
  const GameRun check = runScenario("wait 0.1\nexpect-pref LevelNo 3\n", {}, data.path());
  EXPECT_EQ(check.exitCode, 0) << check.output;
}

}  // namespace
