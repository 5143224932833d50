/*
 * Runs the game as a child process and reads its output back through a pipe. runScenario writes a
 * scenario into a temporary folder and hands over to runOffroad, which forks, reads until the pipe
 * closes or the patience runs out, then reaps the child. That folder goes when runScenario
 * returns, so a caller who wants to look at the data afterwards must pass a data folder of its
 * own.
 */
#include "tests/support/run_game.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>

TemporaryFolder::TemporaryFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "offroad-test-XXXXXX").string();
  // mkdtemp replaces the X's in place, so afterwards the pattern holds the real path.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  // The error code overload reports a failed removal without throwing out of the destructor.
  std::filesystem::remove_all(path_, ignored);
}

ReadResult readSome(int fd, std::chrono::steady_clock::time_point deadline, std::string& into) {
  char buffer[4096];
  for (;;) {
    // Worked out afresh on each round, so an interrupted wait does not get its full time again.
    // Less than a millisecond left truncates to 0 and counts as timed out.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                          deadline - std::chrono::steady_clock::now())
                          .count();
    pollfd ready{fd, POLLIN, 0};
    const int got = left > 0 ? poll(&ready, 1, static_cast<int>(left)) : 0;
    if (got == 0) return ReadResult::TimedOut;
    if (got < 0 && errno == EINTR) continue;
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    // End of file and a read error both end the stream.
    if (n <= 0) return ReadResult::Closed;
    into.append(buffer, static_cast<std::size_t>(n));
    return ReadResult::Data;
  }
}

namespace {
// Everything the child writes until it closes its end; false once the patience ran out.
bool readUntilClosed(int fd, std::string& output) {
  // One deadline for the whole run: a game that keeps printing does not extend it.
  const auto deadline = std::chrono::steady_clock::now() + kGamePatience;
  for (;;) {
    const ReadResult result = readSome(fd, deadline, output);
    if (result != ReadResult::Data) return result == ReadResult::Closed;
  }
}
}  // namespace

GameRun runOffroad(const std::vector<std::string>& arguments) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) throw std::runtime_error("pipe failed");
  const pid_t child = fork();
  if (child == 0) {
    dup2(pipeEnds[1], STDOUT_FILENO);
    dup2(pipeEnds[1], STDERR_FILENO);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    std::vector<char*> argv{const_cast<char*>(OFFROAD_EXECUTABLE)};
    for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(OFFROAD_EXECUTABLE, argv.data());
    // Reached only when execv fails. _exit skips the exit handlers and stream buffers copied from
    // the test process.
    _exit(127);
  }
  // While the parent held this write end, the pipe would not report end of file after the child
  // had gone.
  close(pipeEnds[1]);
  GameRun run;
  const bool ended = readUntilClosed(pipeEnds[0], run.output);
  close(pipeEnds[0]);
  if (!ended) {
    // Killed before the wait below, which would otherwise block on a hung game.
    kill(child, SIGKILL);
    run.output += "\n[the game was stopped: still running after " +
                  std::to_string(kGamePatience.count()) + " s]\n";
  }
  int status = 0;
  waitpid(child, &status, 0);
  // A signal's number is added to 128, so a game stopped by SIGKILL (9) gives 137.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return run;
}

GameRun runScenario(const std::string& scenario, const std::vector<std::string>& extra,
                    const std::filesystem::path& dataDir) {
  TemporaryFolder folder;
  const auto file = folder.path() / "test.scenario";
  // The unnamed stream closes at the end of this statement, so the text is on disk before the game
  // starts.
  std::ofstream(file) << scenario;
  std::vector<std::string> arguments{"--headless", "--scenario", file.string(), "--data-dir",
                                     (dataDir.empty() ? folder.path() / "data" : dataDir).string()};
  arguments.insert(arguments.end(), extra.begin(), extra.end());
  return runOffroad(arguments);
}

engine::Json dumpedStore(const std::string& output) {
  std::istringstream lines(output);
  engine::Json last;
  // Later objects replace earlier ones; a line that opens with a brace but does not parse is
  // passed over.
  for (std::string line; std::getline(lines, line);)
    if (line.starts_with('{'))
      if (auto parsed = engine::Json::parse(line); parsed && parsed->isObject()) last = *parsed;
  return last;
}

std::string scenarioPath(const std::string& name) {
  return std::string(OFFROAD_SOURCE_DIR) + "/tests/scenarios/" + name;
}

std::string scenarioText(const std::string& name) {
  std::ifstream in(scenarioPath(name));
  if (!in) throw std::runtime_error("missing scenario " + name);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}
