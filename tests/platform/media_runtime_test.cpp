/*
 * Runs downloads, file access and video playback through the engine's interfaces in a headless
 * test world. Downloads come from a server on the same machine and take real time, so those tests
 * step frames through runUntil until the waiting task has resumed. The video test can step a fixed
 * time instead, because playback follows the frame clock.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/files.h"
#include "engine/video.h"
#include "engine/web.h"
#include "local_server.h"
#include "tests/support/test_world.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

// The download is kept in a member so that the test can inspect it afterwards. resumed is set only
// after the await returns, so it shows that the task went on and not just that the download ended.
struct Fetcher : Component {
  std::shared_ptr<Download> download;
  bool resumed = false;
  // The address is taken by value because the coroutine outlives the call; a reference to the
  // caller's temporary string would dangle after the first suspension.
  Task fetch(std::string url) {
    download = Web::get(url);
    co_await waitFor(download);
    resumed = true;
  }
};

// Downloads finish in real time while headless frames race ahead; run frames until done.
void runUntil(TestWorld& world, const std::function<bool()>& done) {
  // The limit turns a hang into a failed check. The function returns either way, so callers must
  // test the result themselves.
  const auto giveUp = std::chrono::steady_clock::now() + 10s;
  while (!done() && std::chrono::steady_clock::now() < giveUp) {
    world.runFrames(1);
    std::this_thread::sleep_for(1ms);
  }
}

// LocalServer can't be copied; returning it works because the object is built directly in the
// caller's variable.
LocalServer descriptorServer() {
  return LocalServer([](httplib::Server& s) {
    s.Get("/desc.json", [](const auto&, auto& res) {
      res.set_content(R"({"Version":"3"})", "application/json");
    });
  });
}

TEST(WebServiceTest, TaskAwaitsADownloadThatTheFramesMoveOn) {
  // Declared before the world, so it is destroyed after it.
  LocalServer server = descriptorServer();
  TestWorld world;
  auto& fetcher = world.startWithObject().addComponent<Fetcher>();
  fetcher.startTask(fetcher.fetch(server.url("/desc.json")));
  runUntil(world, [&] { return fetcher.resumed; });
  ASSERT_TRUE(fetcher.resumed);
  ASSERT_TRUE(fetcher.download->succeeded()) << fetcher.download->error();
  EXPECT_EQ(fetcher.download->text(), R"({"Version":"3"})");
}

TEST(WebServiceTest, OfflineDeviceAndSettingsCapsAreHonoured) {
  LocalServer server = descriptorServer();
  RuntimeConfig config;
  // The served text is 15 bytes long, so a cap of 8 makes the download fail.
  config.settings["web.descriptor.maxBytes"] = "8";
  TestWorld world(config);
  auto& fetcher = world.startWithObject().addComponent<Fetcher>();
  fetcher.startTask(fetcher.fetch(server.url("/desc.json")));
  runUntil(world, [&] { return fetcher.resumed; });
  EXPECT_EQ(fetcher.download->error(), "response larger than 8 bytes");

  world.runtime().mutableDevice().reachability = Reachability::NotReachable;
  const auto offline = Web::get(server.url("/desc.json"));
  // Without a network the request is already finished when get() returns, and no frame has to run.
  EXPECT_TRUE(offline->isDone());
  EXPECT_EQ(offline->error(), "no network connection");
}

TEST(FilesTest, NamesAndPathsInsideTheDataFolderOnly) {
  TestWorld world;
  world.startWithObject();
  EXPECT_EQ(Files::dataPath(), world.runtime().dataDir().string());
  ASSERT_TRUE(Files::writeAtomically("VideoCrossPromotion.json", std::string_view("{}")));
  const std::string path = Files::pathOf("VideoCrossPromotion.json");
  EXPECT_EQ(std::filesystem::path(path).parent_path(), world.runtime().dataDir());
  EXPECT_EQ(Files::readText(path), "{}");
  EXPECT_TRUE(Files::exists(path));
  EXPECT_EQ(Files::pathOf("../prefs"), "");
  EXPECT_FALSE(Files::writeAtomically("/tmp/escaped", std::string_view("x")));
  EXPECT_TRUE(world.log().contains("Files: refused file name \"/tmp/escaped\""));
  EXPECT_TRUE(Files::remove("VideoCrossPromotion.json"));
  EXPECT_FALSE(Files::exists("VideoCrossPromotion.json"));
}

TEST(VideoPlayerTest, ComponentPlaysABuiltInClipOnTheFrameClock) {
  auto clip = VideoClip::generate("house", 16, 16, 10, 10, [](int i, Texture& canvas) {
    std::fill(canvas.pixels().begin(), canvas.pixels().end(), static_cast<std::uint8_t>(i * 20));
  });
  ASSERT_TRUE(clip);
  VideoClips::add(clip);
  TestWorld world;
  auto& player = world.startWithObject().addComponent<VideoPlayer>();
  int prepared = 0;
  int ended = 0;
  // The two listeners keep the clip going round: prepared starts playback, and the end stops it
  // and prepares again.
  player.addPreparedListener([&](VideoPlayer& p) {
    ++prepared;
    p.play();
  });
  player.addEndListener([&](VideoPlayer& p) {
    ++ended;
    p.stop();
    p.prepare();
  });
  player.setClip(VideoClips::find("house"));
  player.prepare();
  world.runFrames(1);
  EXPECT_EQ(prepared, 1);
  EXPECT_EQ(player.frameCount(), 10);
  EXPECT_EQ(player.targetTexture()->width(), 16);
  world.runSeconds(0.5);
  EXPECT_EQ(player.frame(), 5);
  // 1.05 seconds have now been played of a one-second clip, enough for one end, a second prepare
  // and a new start.
  world.runSeconds(0.55);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(prepared, 2);
  EXPECT_TRUE(player.isPlaying());
  EXPECT_EQ(player.source(), "clip:house");
}

}  // namespace
}  // namespace engine
