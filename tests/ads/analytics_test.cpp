/*
 * Reads the analytics file back as JSON lines and checks what each event call appended to it. The
 * same event can be sent through the loader or through the sender component, each with its own
 * wording, and the loader may add a second line for the social service. Tests note the line count,
 * make the call and then look only at what came after. The last tests cover a missing sender, the
 * start and quit events and names that are not valid text.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "ads/u_analytical.h"
#include "platform/sim/event_sink.h"
#include "tests/ads/ad_world.h"

namespace {

using nlohmann::json;

// Reads the whole file again on each call. A line that is not valid JSON throws from the parser
// and so fails the test.
std::vector<json> sinkLines() {
  std::vector<json> lines;
  std::ifstream in(engine::sim::EventSink::get().path());
  for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
  return lines;
}

// The start is clamped to the number of lines, so a count beyond the end yields an empty list
// instead of an iterator past it.
std::vector<json> since(std::size_t first) {
  auto lines = sinkLines();
  return {lines.begin() + static_cast<std::ptrdiff_t>(std::min(first, lines.size())), lines.end()};
}

// Parts are cut off, not rounded, and carry no leading zeros: 3725.6 is 1 hour, 2 minutes and 5
// seconds, and 3599.99 stays at 0:59:59. Hours do not wrap at a day, so 360000 gives 100:0:0.
TEST(PlayTimeText, TruncatesHoursMinutesAndSeconds) {
  const std::pair<float, const char*> cases[] = {
      {3725.6f, "1:2:5"},    {59.9f, "0:0:59"},      {0.0f, "0:0:0"},        {60.0f, "0:1:0"},
      {3599.99f, "0:59:59"}, {360000.0f, "100:0:0"}, {86399.5f, "23:59:59"},
  };
  for (const auto& [seconds, text] : cases) {
    EXPECT_EQ(AdsLoader::ConvertToTime(seconds), text) << seconds;
    EXPECT_EQ(UAnalytical::ConvertToTime(seconds), text) << seconds;
  }
}

// One event as both components send it. The value, parameter and description belong to the social
// event, so they are ignored when appEvent is empty.
struct EventCase {
  const char* name;
  std::function<void(AdsLoader&)> loaderCall;
  std::function<void(UAnalytical&)> senderCall;
  std::string loaderText;
  std::string senderText;
  std::string appEvent;  // empty: no social event
  float value;
  std::string parameter;
  std::string description;
};

constexpr float kTime = 3725.6f;
// The text form of kTime, so the two have to be changed together.
const std::string kT = "1:2:5";
const std::string kView = "fb_mobile_content_view";
const std::string kResult = "back to menu from mission or level complete screen";

// The texts are compared to the letter, uneven separators included. The two components differ for
// the garage, shop and mission start events: for mission 7 only the sender's text carries the
// number.
std::vector<EventCase> eventCases() {
  return {
      {"quit", [](AdsLoader& l) { l.GameQuitLogEvent(); },
       [](UAnalytical& u) { u.GameQuitLogEvent(); }, "GameQuit_GameplayTime: " + kT,
       "GameQuit_GameplayTime: " + kT, "", 0, "", ""},
      {"garage", [](AdsLoader& l) { l.OpenGarageEventLog(); },
       [](UAnalytical& u) { u.OpenGarageEventLog(); }, "GarageOpened" + kT,
       "GarageOpened_GamePlayTime:" + kT, kView, kTime, "fb_description", "Garage Opened"},
      {"shop", [](AdsLoader& l) { l.OpenShopEventLog(); },
       [](UAnalytical& u) { u.OpenShopEventLog(); }, "ShopOpened:" + kT,
       "ShopOpened_GameTime:" + kT, kView, kTime, "fb_description", "Shop Opened"},
      {"mission started", [](AdsLoader& l) { l.MissionOrLevelStartedEventLog(7); },
       [](UAnalytical& u) { u.MissionOrLevelStartedEventLog(7); }, "MissionStarted" + kT,
       "MissionStarted_MissionNumber:7_GameTime" + kT, kView, kTime, "fb_level",
       "Mission or Level Started"},
      {"mission result", [](AdsLoader& l) { l.MissionResultEventLog(1200, true); },
       [](UAnalytical& u) { u.MissionResultEventLog(1200, true); },
       "MissionComplete_Score:1200Mission Status: Successfull",
       "MissionComplete_Score:1200Mission Status: Successfull", "fb_mobile_level_achieved", 1200,
       "fb_description", "Mission or Level Complete"},
      {"mission failed", [](AdsLoader& l) { l.MissionResultEventLog(-3, false); },
       [](UAnalytical& u) { u.MissionResultEventLog(-3, false); },
       "MissionComplete_Score:-3Mission Status: Failed",
       "MissionComplete_Score:-3Mission Status: Failed", "fb_mobile_level_achieved", -3,
       "fb_description", "Mission or Level Complete"},
      {"purchase", [](AdsLoader& l) { l.ItemPurchaseEventLog("Truck 4", 25000); },
       [](UAnalytical& u) { u.ItemPurchaseEventLog("Truck 4", 25000); },
       "ItemPurchased_Name:Truck 4_ItemPrice:25000", "ItemPurchased_Name:Truck 4_ItemPrice:25000",
       "fb_mobile_purchase", 25000, "fb_description", "Item or feature Purchased"},
      {"pause", [](AdsLoader& l) { l.PauseEventLog(); }, [](UAnalytical& u) { u.PauseEventLog(); },
       "GamePaused_AtGameTime:" + kT, "GamePaused_AtGameTime:" + kT, kView, kTime, "fb_description",
       "Game Paused"},
      {"menu from pause", [](AdsLoader& l) { l.BackToMenuFromPauseEventLog(); },
       [](UAnalytical& u) { u.BackToMenuFromPauseEventLog(); },
       "BackToMenuFromPause_GameTime:" + kT, "BackToMenuFromPause_GameTime:" + kT, kView, kTime,
       "fb_description", "Left game play from pause"},
      {"menu from result", [](AdsLoader& l) { l.BackToMenuFromMissionResultEventLog(); },
       [](UAnalytical& u) { u.BackToMenuFromMissionResultEventLog(); },
       "BackToMenuFromMission_GameTime:" + kT, "BackToMenuFromMission_GameTime:" + kT, kView, kTime,
       "fb_description", kResult},
      {"next from result", [](AdsLoader& l) { l.NextFromMissionResultEventLog(); },
       [](UAnalytical& u) { u.NextFromMissionResultEventLog(); },
       "NextMissionFromGameOver_GameTime" + kT, "NextMissionFromGameOver_GameTime" + kT, kView,
       kTime, "fb_description", kResult},
  };
}

TEST(AnalyticsEvents, BothComponentsSendTheirOwnTexts) {
  AdWorld ads;
  AdsLoader& loader = ads.loader();
  UAnalytical& sender = *loader.Analyticals;
  for (const auto& c : eventCases()) {
    SCOPED_TRACE(c.name);
    // No frame runs between this and the calls, so the play time is still exactly kTime when the
    // text is made.
    loader.TotalGamePlayTime = kTime;
    sender.TotalGamePlayTime = kTime;
    std::size_t first = sinkLines().size();
    c.loaderCall(loader);
    auto lines = since(first);
    // The loader's own event comes first, followed by the social one where there is one; the
    // checks below rely on that order.
    ASSERT_EQ(lines.size(), c.appEvent.empty() ? 1u : 2u);
    EXPECT_EQ(lines[0]["name"], c.loaderText);
    if (!c.appEvent.empty()) {
      EXPECT_EQ(lines[1]["service"], "social");
      EXPECT_EQ(lines[1]["event"], c.appEvent);
      EXPECT_FLOAT_EQ(lines[1]["valueToSum"].get<float>(), c.value);
      // Compares the whole object, so an additional parameter would fail as well.
      EXPECT_EQ(lines[1]["parameters"], (json{{c.parameter, c.description}}));
    }
    first = sinkLines().size();
    c.senderCall(sender);
    lines = since(first);
    // Called directly, the sender writes its own line and no social event.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["name"], c.senderText);
  }
}

TEST(AnalyticsEvents, WithoutASenderTheOrchestratorSendsNothing) {
  AdWorld ads;
  // Without the sender the social event is dropped too, not just the analytics line.
  ads.loader().Analyticals = nullptr;
  const std::size_t first = sinkLines().size();
  ads.loader().PauseEventLog();
  ads.loader().MissionResultEventLog(10, true);
  EXPECT_EQ(sinkLines().size(), first);
}

TEST(AnalyticsEvents, GameStartOnCreationAndQuitWithItsOwnPlayTime) {
  // Declared outside the inner block so that the folder outlives the world. The quit event is
  // written while the world is torn down, and the file is read after that.
  TemporaryFolder data;
  {
    engine::RuntimeConfig config = phoneConfig();
    config.dataDir = data.path();
    TestWorld world(config);
    engine::SceneObject& root = world.startWithObject();
    root.addComponent<UAnalytical>();
    // A little over 3725 seconds, so small errors in the summed frame times do not change the
    // truncated 1:2:5.
    world.runSeconds(3725.7);
  }
  std::ifstream in(data.path() / "analytics.jsonl");
  std::vector<json> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["event"], "gameStart");
  EXPECT_EQ(lines[1]["name"], "GameQuit_GameplayTime: 1:2:5");
}

TEST(AnalyticsEvents, NamesThatAreNotTextStillMakeOneLineEach) {
  AdWorld ads;
  const std::size_t first = sinkLines().size();
  // The bytes ff and fe never occur in UTF-8, and the JSON library throws on such text by default
  // when writing it. The line break has to be escaped, or one event would spread over two lines of
  // the file.
  ads.loader().ItemPurchaseEventLog("bad \xff\xfe name\nwith a line break", 1);
  const auto lines = since(first);
  ASSERT_EQ(lines.size(), 2u);
  const std::string name = lines[0]["name"];
  // Only the text around the bad bytes is checked, which leaves open what they are replaced with.
  EXPECT_TRUE(name.starts_with("ItemPurchased_Name:bad "));
  EXPECT_TRUE(name.ends_with(" name\nwith a line break_ItemPrice:1"));
}

}  // namespace
