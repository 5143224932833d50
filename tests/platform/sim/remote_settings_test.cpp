/*
 * Checks where remote settings come from: a cached document in the data folder, a fetched one that
 * replaces the cache for the next run, or a file given for the run. Each test prepares the folder
 * before it starts a TestWorld on it, because the document is chosen for the whole run. Keys that
 * are missing or unusable fall back to the caller's default, so the defaults are picked to differ
 * from the stored values wherever that matters.
 */
#include "engine/remote_settings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/sim/remote_settings_cache.h"
#include "platform/sim/remote_settings_document.h"
#include "tests/platform/local_server.h"
#include "tests/support/run_game.h"
#include "tests/support/test_world.h"

namespace {

using engine::RemoteSettings::getInt;
using engine::RemoteSettings::getString;
using engine::RemoteSettings::hasKey;

engine::RuntimeConfig inFolder(const std::filesystem::path& data,
                               std::map<std::string, std::string> settings = {}) {
  engine::RuntimeConfig config;
  config.dataDir = data;
  config.settings = std::move(settings);
  return config;
}

// Creates the folder itself, since it is called before any world has started there.
void writeCache(const std::filesystem::path& data, const std::string& text) {
  std::filesystem::create_directories(data);
  std::ofstream(data / engine::sim::RemoteSettingsCache::kCacheName) << text;
}

TEST(RemoteSettings, WithoutADocumentEveryKeyReadsItsDefault) {
  TestWorld world;
  world.startWithObject();
  EXPECT_FALSE(hasKey("AdsSequence"));
  EXPECT_EQ(getString("AdsSequence", "fallback"), "fallback");
  EXPECT_EQ(getInt("AdsAmount", 0), 0);
}

struct IntCase {
  std::string value;
  int expected;
};

TEST(RemoteSettings, IntegersAreReadLeniently) {
  // 9 is the default, so it marks a rejected value. A quoted whole number counts, but "7x" and 2.5
  // do not. The large numbers must be rejected, not cut to 32 bits: 4294967296 would become 0 and
  // 18446744073709551615 would become -1.
  const IntCase cases[] = {{"1", 1},           {"-4", -4},
                           {"\"7\"", 7},       {"\"7x\"", 9},
                           {"2.5", 9},         {"true", 9},
                           {"null", 9},        {"[1]", 9},
                           {"4294967296", 9},  {"2147483647", 2147483647},
                           {"-2147483649", 9}, {"18446744073709551615", 9}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    // A new folder for each case, so no cache carries over from the one before.
    TemporaryFolder data;
    writeCache(data.path(), "{\"AdsAmount\": " + c.value + "}");
    TestWorld world(inFolder(data.path()));
    world.startWithObject();
    EXPECT_EQ(getInt("AdsAmount", 9), c.expected);
  }
}

TEST(RemoteSettings, ABrokenOrHostileCacheReadsAsNoDocument) {
  // The fourth text lacks its closing brace. The last is valid JSON, but its padding alone is
  // kMaxBytes long, so the whole document is over the limit.
  const std::string cases[] = {
      "not json", "[1, 2]", "\"text\"", "{\"AdsAmount\": 1",
      "{\"AdsAmount\": 1, \"pad\": \"" +
          std::string(engine::sim::RemoteSettingsDocument::kMaxBytes, 'x') + "\"}"};
  for (const auto& text : cases) {
    TemporaryFolder data;
    writeCache(data.path(), text);
    TestWorld world(inFolder(data.path()));
    world.startWithObject();
    // Two of the texts contain a 1 for this key, so a result of 0 shows that nothing was salvaged
    // from them.
    EXPECT_EQ(getInt("AdsAmount", 0), 0) << text.substr(0, 40);
  }
}

// The run reads the cache it started with; a fetched document waits for the next run.
TEST(RemoteSettings, AFetchedDocumentTakesEffectAtTheNextRun) {
  LocalServer server([](httplib::Server& s) {
    s.Get("/settings.json", [](const auto&, auto& res) {
      res.set_content(R"({"AdsAmount": 2, "AdsSequence": "3,3,3,3"})", "application/json");
    });
  });
  TemporaryFolder data;
  writeCache(data.path(), R"({"AdsAmount": 1})");
  {
    TestWorld world(inFolder(data.path(), {{"remoteSettings.url", server.url("/settings.json")}}));
    world.startWithObject();
    EXPECT_EQ(getInt("AdsAmount", 0), 1);
    // Waits until the fetched text is in the cache file, and stops early if the running value
    // changes, which the check after the loop then reports. Without either it gives up after 500
    // rounds, at least a second.
    for (int i = 0; i < 500 && getInt("AdsAmount", 0) == 1; ++i) {
      world.runFrames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      std::ifstream in(data.path() / engine::sim::RemoteSettingsCache::kCacheName);
      std::string text((std::istreambuf_iterator<char>(in)), {});
      if (text.find("3,3,3,3") != std::string::npos) break;
    }
    EXPECT_EQ(getInt("AdsAmount", 0), 1);
  }
  // Has no URL, so the 2 can only come from the cache file the first run left behind.
  TestWorld next(inFolder(data.path()));
  next.startWithObject();
  EXPECT_EQ(getInt("AdsAmount", 0), 2);
  EXPECT_EQ(getString("AdsSequence"), "3,3,3,3");
}

TEST(RemoteSettings, AFailedOrMalformedFetchKeepsTheCache) {
  // Only /broken has a handler, and it answers with something that is not JSON; /missing gets the
  // server's 404.
  LocalServer server([](httplib::Server& s) {
    s.Get("/broken", [](const auto&, auto& res) { res.set_content("<html>", "text/html"); });
  });
  for (const std::string path : {"/broken", "/missing"}) {
    TemporaryFolder data;
    writeCache(data.path(), R"({"AdsAmount": 1})");
    {
      TestWorld world(inFolder(data.path(), {{"remoteSettings.url", server.url(path)}}));
      world.startWithObject();
      EXPECT_EQ(getInt("AdsAmount", 0), 1);  // the first read starts the fetch
      // The log line marks the end of the failed fetch. Leaving earlier could pass before the
      // cache had been at risk.
      for (int i = 0; i < 200 && !world.log().contains("Remote settings fetch"); ++i) {
        world.runFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
      }
      EXPECT_TRUE(world.log().contains("Remote settings fetch")) << path;
    }
    // A second run shows that the cache file itself survived, not only the values the first run
    // had already read.
    TestWorld next(inFolder(data.path()));
    next.startWithObject();
    EXPECT_EQ(getInt("AdsAmount", 0), 1) << path;
  }
}

TEST(RemoteSettings, ADocumentGivenForTheRunReplacesTheCache) {
  TemporaryFolder data;
  writeCache(data.path(), R"({"AdsAmount": 1})");
  const auto file = data.path() / "given.json";
  std::ofstream(file) << R"({"AdsAmount": 5})";
  // The cache holds 1 and the given file 5, so the result tells which was used.
  TestWorld world(inFolder(data.path(), {{"remoteSettings.file", file.string()}}));
  world.startWithObject();
  EXPECT_EQ(getInt("AdsAmount", 0), 5);
}

}  // namespace
