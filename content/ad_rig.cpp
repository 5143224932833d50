/*
 * Assembles the ad layer on a single scene object. The identifiers are filled from the engine
 * settings first, then the analytics component is created and handed to the loader, which also
 * takes its debug flag and reminder texts here. The network, reward and notification components
 * follow on the same object, which is then returned to the caller.
 */
#include "content/ad_rig.h"

#include "ads/ad_ids.h"
#include "ads/ads_loader.h"
#include "ads/applovin_controller.h"
#include "ads/files_ads_manager.h"
#include "ads/google_mobile_ads_demo_script.h"
#include "ads/on_rewarded_complete.h"
#include "ads/u_analytical.h"
#include "ads/vexo_ads_helper.h"
#include "engine/settings.h"
#include "notify/push_notifications.h"

namespace content {

namespace {
// Identifiers are issued by the networks for each build; they come from the settings.
void fillIds(AdIds& ids) {
  using engine::Settings::get;
  ids.AdmobAppId = get("ads.admob.appId", "sim-admob-app");
  ids.AdmobBannerId = get("ads.admob.bannerId", "sim-admob-banner");
  ids.AdmobInterstitialId = get("ads.admob.interstitialId", "sim-admob-interstitial");
  ids.AdmobRewardedVideoId = get("ads.admob.rewardedId", "sim-admob-rewarded");
  ids.AdmobNativeId = get("ads.admob.nativeId", "sim-admob-native");
  ids.VexoAdId = get("ads.vexo.gameId", "sim-vexo-game");
  ids.IronSourceAdId = get("ads.ironsource.appKey", "sim-ironsource-app");
  ids.FacebookInterstitialAdID = get("ads.facebook.interstitialId", "");
  ids.FacebookRewardedAdID = get("ads.facebook.rewardedId", "");
}

const std::vector<std::string> kReminders = {
    "Your truck is warming up. The mountain is waiting!",
    "Fresh mud on the tracks today. Come and drive!",
    "Can you beat your best time on the next level?",
    "Free coins are waiting in the garage.",
    "A new paint job would look great on your truck.",
    "The open world misses your engine sound.",
    "Fifty levels, one driver. Keep climbing!",
};
}  // namespace

// The result is the object made by this call. When an earlier rig has already survived a scene
// load, this one removes itself, so the reference should not be kept beyond building the scene.
engine::SceneObject& addAdRig(engine::Scene& scene, bool debugPanel) {
  engine::SceneObject& rig = scene.createObject("AdsManager");
  fillIds(rig.addComponent<AdIds>());
  auto& analytics = rig.addComponent<UAnalytical>();
  auto& loader = rig.addComponent<AdsLoader>();
  loader.Analyticals = analytics;
  // Either source is enough: the caller's flag or a setting of exactly "1". A setting such as
  // "true" leaves it off unless the flag is set.
  loader.DebugPackage = debugPanel || engine::Settings::get("ads.debugPackage") == "1";
  loader.SendNotifications = true;
  loader.NotificationStrings = kReminders;
  rig.addComponent<GoogleMobileAdsDemoScript>();
  rig.addComponent<ApplovinController>();
  rig.addComponent<VexoAdsHelper>().enableTestMode =
      engine::Settings::get("ads.vexo.testMode") == "1";
  rig.addComponent<FilesAdsManager>();
  rig.addComponent<OnRewardedComplete>();
  // On the rig, so the batch outlives the splash that hands over to the menu after 3 s.
  rig.addComponent<PushNotifications>();
  return rig;
}

}  // namespace content
