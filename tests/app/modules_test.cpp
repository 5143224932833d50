/*
 * Checks that the heavy libraries stay out of the executable's start, that a drawing run still
 * gets the modules it needs, and that a module which cannot be opened is named.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/modules/module_loader.h"
#include "tests/support/run_game.h"

namespace {

// The libraries the dynamic loader would load for the executable, without running it.
std::string librariesLoadedAtStart() {
  // With LD_TRACE_LOADED_OBJECTS set, the dynamic loader prints the libraries and exits before
  // main.
  std::FILE* listing = popen("LD_TRACE_LOADED_OBJECTS=1 " OFFROAD_EXECUTABLE, "r");
  std::string text;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, listing)) > 0;)
    text.append(buffer, n);
  pclose(listing);
  return text;
}

TEST(Modules, TheExecutableStartsWithoutTheWindowSoundVideoOrNetworkLibraries) {
  const std::string loaded = librariesLoadedAtStart();
  // An empty listing would pass all the checks below, so finding libc first proves that the
  // listing worked.
  ASSERT_NE(loaded.find("libc.so"), std::string::npos) << loaded;
  for (const char* heavy :
       {"libSDL2", "libepoxy", "libopenal", "libavcodec", "libavformat", "libcurl"})
    EXPECT_EQ(loaded.find(heavy), std::string::npos) << heavy << " is loaded at start";
}

TEST(Modules, ARunThatDrawsAndShowsClipsOpensTheirModules) {
  TemporaryFolder folder;
  const auto picture = folder.path() / "menu.png";
  const GameRun run = runScenario(
      "wait 3.5\npress //AcceptButton\npress //DoneButton\nwait 2\n"
      "screenshot " +
      picture.string() + "\nquit\n");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(std::filesystem::exists(picture)) << run.output;
  EXPECT_EQ(run.output.find("module"), std::string::npos) << run.output;
}

TEST(Modules, AMissingModuleIsReportedByItsFileName) {
  std::string problem;
  // The reported file name is the part's name with offroad- before it and .so after it.
  EXPECT_EQ(engine::openModuleEntry("no-such-part", "offroad_no_such_part", problem), nullptr);
  EXPECT_NE(problem.find("offroad-no-such-part.so"), std::string::npos) << problem;
}

}  // namespace
