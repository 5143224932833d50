/*
 * Checks the text the loader writes to its debug output, both as recorded lines and as shown on
 * the panel, and the lines the social SDK callbacks add.
 */
#include <gtest/gtest.h>

#include "engine/scenes.h"
#include "tests/ads/ad_world.h"

namespace {

TEST(DebugLog, AppendsToThePanelOnlyWhenAskedAndWhenThereIsOne) {
  AdWorld ads;
  ads.loader().Log("first");
  ads.loader().Log("second");
  EXPECT_EQ(ads.debugLines(), (std::vector<std::string>{"first", "second"}));
  auto* panel = ads.world().find("//Panel")->component<TestCalling>();
  // Every entry is put after a line break, so the panel text begins with an empty line.
  EXPECT_EQ(panel->DebugText->text, "\nfirst\nsecond");

  ads.loader().DebugPackage = false;
  ads.loader().Log("hidden");
  EXPECT_EQ(panel->DebugText->text, "\nfirst\nsecond");
}

TEST(SocialCallbacks, InitialisationAndHideWriteTheirLines) {
  AdWorld ads;
  const auto& start = ads.startupLines();
  const auto at = std::find(start.begin(), start.end(), "Success Response: OnInitComplete Called");
  ASSERT_NE(at, start.end());
  // Both neighbours of the found line are read below, so it may be neither the first nor the last.
  ASSERT_NE(at, start.begin());
  EXPECT_EQ(*(at - 1), "Success - Check log for details");
  ASSERT_NE(at + 1, start.end());
  EXPECT_EQ(*(at + 1), "OnInitCompleteCalled IsLoggedIn='False' IsInitialized='True'");

  ads.loader().OnHideVexo(false);
  EXPECT_EQ(ads.debugLines(), (std::vector<std::string>{"Success - Check log for details",
                                                        "Success Response: OnHideVexo Called False",
                                                        "Is game shown: False"}));
}

}  // namespace
