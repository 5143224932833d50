#pragma once

#include <optional>
#include <string>

#include "content/loading_window.h"
#include "content/promo_widgets.h"
#include "content/ui_kit.h"
#include "promo/video_cross_promotion_handler.h"
#include "tests/promo/promo_test_support.h"

// A menu with the loading window (and so the video promotion's handler), the home panel and
// the full-screen panel, as the game builds them; and a second scene to load.
class VideoPromoFixture {
 public:
  explicit VideoPromoFixture(engine::RuntimeConfig config) : world(std::move(config)) {
    VideoCrossPromotionHandler::_updatesChecked = false;
    world.addScene("Menu", [this](engine::Scene& s) {
      engine::SceneObject& root = content::canvas(s, "Canvas");
      LoadingManager& loading = content::addLoadingWindow(root);
      VideoCrossPromotionHandler& video = content::loadingPromotion(loading);
      video.logOn = logOn;
      if (address) video.configFileUrl = *address;
      content::addHomePromotion(root, video);
      content::addFullScreenPromotion(root, video);
    });
    world.addScene("Other", [](engine::Scene& s) { s.createObject("Elsewhere"); });
  }

  static engine::RuntimeConfig config(const std::string& descriptorUrl) {
    engine::RuntimeConfig c;
    c.settings["promo.videoCrossPromoUrl"] = descriptorUrl;
    c.settings["app.identifier"] = "com.brindle.offroad";
    return c;
  }

  // Starts the menu in a fresh scene; a new run forgets the once-per-run flag.
  void startMenu(bool newRun) {
    if (newRun) VideoCrossPromotionHandler::_updatesChecked = false;
    if (started_)
      world.loadScene("Menu");
    else
      world.start("Menu");
    started_ = true;
    PromoTest::settle(world);
  }

  VideoCrossPromotionHandler& handler() {
    return content::loadingPromotion(*LoadingManager::instance);
  }

  bool logOn = true;
  std::optional<std::string> address;  // replaces the setting when given
  TestWorld world;

 private:
  bool started_ = false;
};

// One entry of a video descriptor; a null flag leaves its key out.
inline engine::Json videoEntry(const std::string& base, int n, const char* isFullScreen,
                               const char* isLoading, const std::string& loadingImage) {
  const std::string number = std::to_string(n);
  engine::Json e = engine::Json::object();
  e.set("AppTitle", "Game " + number);
  e.set("VideoURL", base + "/v" + number + ".mp4");
  e.set("IconURL", base + "/i" + number + ".png");
  e.set("LoadingImageURL", loadingImage);
  e.set("Id", "com.brindle.game" + number);
  e.set("AccountName", "Account " + number);
  if (isFullScreen) e.set("IsFullScreen", isFullScreen);
  if (isLoading) e.set("IsLoading", isLoading);
  return e;
}
