/*
 * Feeds broken and hostile descriptors to three promotions in a running test world and checks what
 * they leave behind: files in the data folder, log lines and opened links. Each run starts a new
 * world, visits the menu and the cards, loads the cards again so that cached data is read too, and
 * presses the play buttons. The results are copied into a plain record before that world goes
 * away. Files and links are held to a fixed list of allowed shapes, so an unexpected one fails the
 * test whatever its cause.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string_view>

#include "content/promo_widgets.h"
#include "content/ui_kit.h"
#include "engine/files.h"
#include "promo/native_ads_handler.h"
#include "promo/promo_links.h"
#include "promo/self_cross_promotion_handler.h"
#include "tests/promo/promo_server.h"
#include "tests/promo/video_promo_fixture.h"

namespace {

using namespace PromoTest;

// What a promotion may leave in the data folder: its own caches, named by index, and the store.
bool isAllowedFile(const std::string& name) {
  for (const char* cache :
       {"Brindle_SelfCrossPromo.json", "Brindle_NativeAds.json", "VideoCrossPromotion.json"})
    if (name == cache) return true;
  // Only the start is compared, because SQLite can keep journal files beside the database under
  // the same name with an ending.
  if (name.starts_with("preferences.sqlite3")) return true;
  struct Indexed {
    const char* prefix;
    const char* suffix;
  } const indexed[] = {{"SelfCrossPromo_", ".png"},
                       {"NativeAds_", ".png"},
                       {"Icon_", ".png"},
                       {"Promo_", ".png"},
                       {"VideoCrossPromo_", ".mp4"}};
  for (const Indexed& kind : indexed) {
    if (!name.starts_with(kind.prefix) || !name.ends_with(kind.suffix)) continue;
    // The part between prefix and suffix: for Icon_12.png that is 11 - 5 - 4 = 2 characters. The
    // prefixes end in an underscore and the suffixes begin with a dot, so the two cannot overlap
    // and the length cannot drop below zero.
    const std::string_view digits(
        name.data() + std::strlen(kind.prefix),
        name.size() - std::strlen(kind.prefix) - std::strlen(kind.suffix));
    // At least one digit and nothing else, which rules out names with path parts as well as an
    // empty index.
    if (!digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos)
      return true;
  }
  return false;
}

// The same bad descriptor served to all three promotions at once.
class BadInputTest : public ::testing::Test {
 protected:
  // What one run left behind. The log holds lines of all levels, the errors only those logged as
  // errors.
  struct Run {
    std::vector<std::string> files;
    std::vector<std::string> errors;
    std::vector<std::string> links;
    std::string log;
  };

  Run serve(const std::string& body) {
    for (const char* path : {"/more.json", "/native.json", "/video.json"}) server.put(path, body);
    engine::RuntimeConfig config = VideoPromoFixture::config(server.url("/video.json"));
    config.settings["promo.selfCrossPromoUrl"] = server.url("/more.json");
    config.settings["promo.nativeAdsUrl"] = server.url("/native.json");
    // Low enough for a small test picture to exceed it.
    config.settings["web.image.maxBytes"] = "1000";
    VideoPromoFixture menu(config);
    // These flags are static and outlive a world. Without the reset, a later run in the same
    // process would take its updates as already checked.
    SelfCrossPromotionHandler::_updatesChecked = false;
    NativeAdsHandler::_updatesChecked = false;
    menu.world.addScene("Cards", [](engine::Scene& s) {
      engine::SceneObject& root = content::canvas(s, "Canvas");
      content::addMoreAppsCard(root);
      content::addNativeAdsCard(root);
    });
    menu.startMenu(true);
    menu.world.loadScene("Cards");
    settle(menu.world);
    // Start again from the cache, if any was written, and press what can be pressed.
    menu.world.loadScene("Cards");
    // Downloads need time to finish, so the world settles after each load before anything is
    // pressed or counted.
    settle(menu.world);
    menu.world.press("Canvas/MoreApps/AdsCrossPro/PlayBtn");
    menu.world.press("Canvas/NativeAds/Card/PlayBtn");

    // Collected while the menu still exists, since its world and log end with this function.
    Run run;
    run.files = engine::Files::list();
    for (const auto& line : menu.world.log().lines()) {
      if (line.level == engine::LogLevel::Error) run.errors.push_back(line.text);
      run.log += line.text + "\n";
    }
    run.links = openedLinks(menu.world);
    return run;
  }

  // Belongs to the fixture, so it outlives the world of each run and keeps its routes from one run
  // to the next.
  PromoServer server;
};

engine::Json appWith(const std::string& key, const engine::Json& value) {
  engine::Json a = engine::Json::object();
  a.set(key, value);
  return a;
}

TEST_F(BadInputTest, HostileDescriptorsNeverCrashWriteOutsideTheDataFolderOrRunAnything) {
  // Fields that hold a number, list, object or boolean where text is expected, and the reverse.
  engine::Json wrongTypes = engine::Json::object();
  wrongTypes.set("AppTitle", 5)
      .set("IconUrl", engine::Json::array())
      .set("Id", engine::Json::object());
  wrongTypes.set("VideoURL", 7).set("IsFullScreen", true).set("IsLoading", "Yes");
  // Far above the 64 entries that the expected log line gives as the limit.
  std::vector<engine::Json> many(5000, engine::Json::object());
  engine::Json schemes = engine::Json::object();
  // The two spellings are separate keys, and both addresses are expected in the log, so each gets
  // its own value.
  schemes.set("IconUrl", "file:///etc/passwd").set("IconURL", "javascript:alert(1)");
  schemes.set("VideoURL", "ftp://127.0.0.1/x.mp4").set("LoadingImageURL", "-");
  // An identifier shaped like a path must not find its way into a file name.
  schemes.set("IsFullScreen", "Yes").set("Id", "../../outside");

  // Each text in the last field must turn up somewhere in the log. The bodies are strings with a
  // length of their own, so the last case can carry zero bytes.
  struct Case {
    const char* name;
    std::string body;
    std::vector<std::string> logged;
  } cases[] = {
      {"list of the wrong type",
       R"({"Version": {"a": 1}, "AppsList-Android": "games"})",
       {"SelfCrossPromo: Json parse error", "NativeAds: Json parse error",
        "\"AppsList-Android\" is not a list"}},
      {"entries of the wrong types",
       descriptor("x", {engine::Json(1), "two", nullptr, wrongTypes}),
       {"SelfCrossPromo: WWW error: refused address", "NativeAds: WWW error: refused address"}},
      {"huge list", descriptor(1, many), {"has 5000 entries, more than 64"}},
      {"10 MB string",
       descriptor(1, {appWith("AppTitle", std::string(10 << 20, 'x'))}),
       {"SelfCrossPromo: WWW error: response larger than", "NativeAds: WWW error: response"}},
      {"other schemes",
       descriptor(1, {schemes}),
       {"refused address (only http and https are fetched): file:///etc/passwd",
        "refused address (only http and https are fetched): javascript:alert(1)",
        "refused address (only http and https are fetched): ftp://"}},
      {"not JSON at all", std::string("\x89PNG\r\n\x1a\n\0\0", 10), {"Json parse error"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A full run for each body, so no case depends on a log or world left by the one before.
    const Run run = serve(c.body);
    for (const auto& text : c.logged) EXPECT_NE(run.log.find(text), std::string::npos) << text;
    for (const auto& name : run.files) EXPECT_TRUE(isAllowedFile(name)) << name;
    // The buttons may open nothing at all, but what they do open has to be a store link.
    for (const auto& link : run.links) EXPECT_TRUE(link.starts_with("market://")) << link;
  }
}

TEST_F(BadInputTest, PicturesThatRedirectElsewhereOrAreTooBigAreRefused) {
  server.redirect("/to-file.png", "file:///etc/passwd");
  // Five times the limit of 1000 bytes set for pictures.
  server.put("/big.png", std::vector<std::uint8_t>(5000, 7));
  // Small enough to be downloaded, so it is refused only later, when the stored file turns out not
  // to be a picture.
  server.put("/not-a-picture.png", "<html>hello</html>");
  for (const char* path : {"/to-file.png", "/big.png", "/not-a-picture.png"}) {
    SCOPED_TRACE(path);
    const Run run = serve(descriptor(1, {appWith("IconUrl", server.url(path))}));
    EXPECT_FALSE(run.errors.empty());
    EXPECT_NE(run.log.find("SelfCrossPromo: "), std::string::npos);
    for (const auto& name : run.files) EXPECT_TRUE(isAllowedFile(name)) << name;
  }
  // The loop accepts any error; these two runs check that the log gives the right reason for each
  // picture.
  EXPECT_NE(serve(descriptor(1, {appWith("IconUrl", server.url("/big.png"))}))
                .log.find("response larger than 1000 bytes"),
            std::string::npos);
  EXPECT_NE(serve(descriptor(1, {appWith("IconUrl", server.url("/not-a-picture.png"))}))
                .log.find("Cached picture refused (not a PNG or JPEG image)"),
            std::string::npos);
}

TEST_F(BadInputTest, IdentifiersAreEncodedIntoTheStoreLink) {
  // Full of characters that mean something to a shell, a URL or a quoted string, with a line feed
  // at the end.
  const std::string id = "a b\"c';$(touch pwned)|rm -rf ~`x`&\n";
  server.put("/icon.png", png(5));
  engine::Json item = appWith("Id", id);
  item.set("IconUrl", server.url("/icon.png"));
  const Run run = serve(descriptor(1, {item}));
  // Each reserved character becomes a percent sign and two hex digits: a space gives %20, a quote
  // %22 and the line feed %0A. Letters, the hyphen and the tilde stay as they are.
  const std::string encoded = "a%20b%22c%27%3B%24%28touch%20pwned%29%7Crm%20-rf%20~%60x%60%26%0A";
  EXPECT_EQ(PromoLinks::percentEncode(id), encoded);
  // One link from each of the two play buttons pressed in the run.
  ASSERT_EQ(run.links.size(), 2u);
  for (const auto& link : run.links) EXPECT_EQ(link, "market://details?id=" + encoded);
  // Had a shell run the identifier, its touch command would have left this file in the working
  // directory.
  EXPECT_FALSE(std::filesystem::exists("pwned"));
}

}  // namespace

namespace {

// A build without descriptor addresses says so at each start, as for any address refused.
TEST(PromoCardsWithoutAddress, EachCardLogsOneRefusedDownloadAStartAndStaysHidden) {
  TestWorld world;
  world.addScene("Menu", [](engine::Scene& s) {
    engine::SceneObject& canvas = content::canvas(s, "Canvas");
    content::addMoreAppsCard(canvas);
    content::addNativeAdsCard(canvas);
  });
  // The first round starts the world and the second loads the scene again. Flags and log are reset
  // each time, so each round has to produce its own messages.
  for (int start = 0; start < 2; ++start) {
    SelfCrossPromotionHandler::_updatesChecked = false;
    NativeAdsHandler::_updatesChecked = false;
    world.log().clear();
    if (start == 0)
      world.start("Menu");
    else
      world.loadScene("Menu");
    PromoTest::settle(world);
    // The whole list of matching errors is compared, so a second line for the same card fails just
    // like a missing one.
    for (const char* prefix : {"SelfCrossPromo: ", "NativeAds: "})
      EXPECT_EQ(PromoTest::linesOf(world, engine::LogLevel::Error, prefix),
                std::vector<std::string>{std::string(prefix) +
                                         "WWW error: refused address (only http and https are "
                                         "fetched): "});
  }
  EXPECT_FALSE(
      world.find("//MoreApps")->component<SelfCrossPromotionHandler>()->AdsCrossPro->activeSelf());
}

}  // namespace
