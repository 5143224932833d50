#include <gtest/gtest.h>

#include "tests/support/run_game.h"

namespace {

// Free coins on the test panel, then the menu's more-apps card asking a local address.
const char* kOfflinePaths =
    "wait 1\n"
    "press //FreeCoins\n"
    "load-scene MainMenu\n"
    "wait 2\n";

// Offline, by option or by setting: reachability reports no network, free coins says so, and a
// web request fails at once without reaching the address.
TEST(Offline, TheOptionAndTheSettingCutEveryWebRequestAndTheFreeCoinsVideo) {
  const std::vector<std::vector<std::string>> ways = {{"--offline"}, {"--set", "device.offline=1"}};
  for (const auto& way : ways) {
    std::vector<std::string> arguments = {"--mobile", "--set", "app.startScene=Test", "--set",
                                          "promo.selfCrossPromoUrl=http://127.0.0.1:9/more.json"};
    arguments.insert(arguments.end(), way.begin(), way.end());
    const GameRun run = runScenario(kOfflinePaths, arguments);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Toast: No Internet Available.."), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("SelfCrossPromo: WWW error: no network connection"),
              std::string::npos)
        << run.output;
  }
}

}  // namespace
