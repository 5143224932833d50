#include "tests/support/run_game.h"

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

TemporaryFolder::TemporaryFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "offroad-test-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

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
    _exit(127);
  }
  close(pipeEnds[1]);
  GameRun run;
  char buffer[4096];
  for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
    run.output.append(buffer, static_cast<std::size_t>(n));
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return run;
}

GameRun runScenario(const std::string& scenario, const std::vector<std::string>& extra,
                    const std::filesystem::path& dataDir) {
  TemporaryFolder folder;
  const auto file = folder.path() / "test.scenario";
  std::ofstream(file) << scenario;
  std::vector<std::string> arguments{"--headless", "--scenario", file.string(), "--data-dir",
                                     (dataDir.empty() ? folder.path() / "data" : dataDir).string()};
  arguments.insert(arguments.end(), extra.begin(), extra.end());
  return runOffroad(arguments);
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
