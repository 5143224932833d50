/*
 * Checks that two promotion cards on one screen keep apart in their descriptors, picture files,
 * versions and once-per-run flags. The fixture serves two descriptors from one PromoServer and
 * builds a scene with both cards. A test changes files on the server, calls newRun() to load the
 * scene as a new run would, and then compares the data folder, the log, the request counts and the
 * card's objects. newRun() has to come before nativeCard(), since the card is found in the loaded
 * scene.
 */
#include "promo/native_ads_handler.h"

#include <gtest/gtest.h>

#include "content/promo_widgets.h"
#include "content/ui_kit.h"
#include "tests/promo/promo_server.h"
#include "tests/promo/promo_test_support.h"

namespace {

using namespace PromoTest;

// The file a picture is cached under comes from the entry's place in the list, not from these
// values: the first one becomes NativeAds_0.png.
engine::Json app(const std::string& title, const std::string& icon, const std::string& id) {
  engine::Json a = engine::Json::object();
  a.set("AppTitle", title);
  a.set("IconUrl", icon);
  a.set("Id", id);
  return a;
}

// Both cards on one screen, each with its own descriptor address.
class TwoCardsTest : public ::testing::Test {
 protected:
  TwoCardsTest() : world(config(server)) {
    world.addScene("Menu", [](engine::Scene& s) {
      engine::SceneObject& root = content::canvas(s, "Canvas");
      content::addMoreAppsCard(root).logOn = true;
      content::addNativeAdsCard(root).logOn = true;
    });
    // The red shades 10, 20 and 30 tell the pictures apart once they are cached.
    server.put("/a.png", png(10));
    server.put("/n1.png", png(20));
    server.put("/n2.png", png(30));
    server.put("/more.json",
               descriptor(1, {app("More", server.url("/a.png"), "com.brindle.more")}));
    server.put("/native.json", descriptor(1, {app("Ad", server.url("/n1.png"), "com.brindle.ad")}));
  }

  static engine::RuntimeConfig config(const PromoServer& server) {
    engine::RuntimeConfig c;
    c.settings["promo.selfCrossPromoUrl"] = server.url("/more.json");
    c.settings["promo.nativeAdsUrl"] = server.url("/native.json");
    return c;
  }

  // The flags are static and outlive the scene, so both are cleared by hand to imitate a fresh
  // process. The data folder is left alone, which is why a second call compares versions instead
  // of loading for the first time.
  void newRun() {
    SelfCrossPromotionHandler::_updatesChecked = false;
    NativeAdsHandler::_updatesChecked = false;
    if (started_)
      world.loadScene("Menu");
    else
      world.start("Menu");
    started_ = true;
    settle(world);
  }

  NativeAdsHandler& nativeCard() {
    return *world.find("//NativeAds")->component<NativeAdsHandler>();
  }

  // Declared before world, because the constructor reads the server's addresses for the world's
  // settings.
  PromoServer server;
  TestWorld world;

 private:
  bool started_ = false;
};

TEST_F(TwoCardsTest, EachCardKeepsItsOwnFilesVersionAndOncePerRunFlag) {
  newRun();
  EXPECT_EQ(fileBytes("SelfCrossPromo_0.png"), png(10));
  EXPECT_EQ(fileBytes("NativeAds_0.png"), png(20));
  EXPECT_TRUE(fileExists("Brindle_NativeAds.json"));
  EXPECT_TRUE(world.log().contains("NativeAds: First time file load"));
  EXPECT_TRUE(world.log().contains("NativeAds: data path: "));
  ASSERT_TRUE(nativeCard().PromoImage->sprite);
  EXPECT_TRUE(nativeCard().Card->activeInHierarchy());
  EXPECT_EQ(nativeCard().PromoImage->sprite->texture->pixels()[0], 20);
  nativeCard().PlayBtn->press();
  EXPECT_EQ(openedLinks(world).back(), "market://details?id=com.brindle.ad");

  // Only the native-ads server publishes a new version.
  const std::string bumped = descriptor(2, {app("Ad 2", server.url("/n2.png"), "com.brindle.ad2")});
  // The native-ads version goes from 1 to 2 while /more.json stays at 1, so one card must replace
  // its files and the other must not.
  server.put("/native.json", bumped);
  newRun();
  EXPECT_EQ(fileText("Brindle_NativeAds.json"), bumped);
  EXPECT_EQ(fileBytes("NativeAds_0.png"), png(30));
  EXPECT_EQ(fileBytes("SelfCrossPromo_0.png"), png(10));
  EXPECT_EQ(server.hits("/more.json"), 2);
  EXPECT_EQ(server.hits("/native.json"), 2);
  // The more-apps card had every picture and the same version: no picture request at all.
  EXPECT_EQ(server.hits("/a.png"), 1);
  EXPECT_TRUE(world.log().contains("SelfCrossPromo: Downloaded version is not new."));
  EXPECT_FALSE(world.log().contains("NativeAds: Downloaded version is not new."));

  // A later start in the same run asks neither server.
  world.loadScene("Menu");
  // Gives an unwanted request time to show up before the counts are read.
  settle(world);
  EXPECT_EQ(server.hits("/more.json"), 2);
  EXPECT_EQ(server.hits("/native.json"), 2);
}

// The card's frame shows only with a picture in it: never an empty rectangle with a button.
TEST_F(TwoCardsTest, NativeCardStaysHiddenWithoutAPictureAndWhenEmpty) {
  // The descriptor still arrives; only its picture answers 404.
  server.remove("/n1.png");
  newRun();
  EXPECT_TRUE(world.log().contains("NativeAds: Failded to load image"));
  EXPECT_TRUE(world.log().contains("NativeAds: WWW error: HTTP error 404"));
  EXPECT_TRUE(nativeCard().object().activeSelf());
  EXPECT_TRUE(nativeCard().PlayBtn->object().activeSelf());
  EXPECT_FALSE(nativeCard().Card->activeInHierarchy());

  // An empty list needs a higher version too, or the cached one would stay in use.
  server.put("/native.json", descriptor(2, {}));
  newRun();
  EXPECT_FALSE(nativeCard().Card->activeInHierarchy());
  EXPECT_FALSE(nativeCard().PlayBtn->object().activeSelf());
  EXPECT_FALSE(nativeCard().PromoImage->object().activeSelf());
}

}  // namespace
