/*
 * Picks which ad network shows a full-screen ad. A placement looks up its row, takes its sequence
 * and counter through the row's member pointers, and asks the networks one by one until one
 * reports a show; the counter then moves on, so the next request starts elsewhere. The sequences
 * come from remote settings and are parsed in onStart, before which they are all zeros. Banner
 * calls, direct shows, the debug log and analytics events go round the rotation and share only the
 * platform checks and the singleton components.
 */
#include "ads/ads_loader.h"

#include <exception>

#include "ads/ad_sequence_text.h"
#include "ads/analytics_events.h"
#include "ads/applovin_controller.h"
#include "ads/files_ads_manager.h"
#include "ads/google_mobile_ads_demo_script.h"
#include "ads/test_calling.h"
#include "ads/u_analytical.h"
#include "ads/vexo_ads_helper.h"
#include "core/pref_keys.h"
#include "engine/ad_networks.h"
#include "engine/device.h"
#include "engine/log.h"
#include "engine/preferences.h"
#include "engine/remote_settings.h"
#include "engine/scenes.h"
#include "engine/social.h"
#include "engine/time.h"
#include "engine/toast.h"

namespace {

// Which position of a sequence each try uses, by counter. Rewarded videos walk backwards from
// the last position.
constexpr std::int32_t kInterstitialOrder[4][4] = {
    {0, 1, 2, 3}, {1, 2, 3, 0}, {2, 3, 0, 1}, {3, 0, 1, 2}};
// Rows 0 to 2 match the interstitial table; row 3 differs, going 3, 2, 1, 0 instead of wrapping
// round to 0, 1, 2.
constexpr std::int32_t kVideoOrder[4][4] = {{0, 1, 2, 3}, {1, 2, 3, 0}, {2, 3, 0, 1}, {3, 2, 1, 0}};

// Cycles 0, 1, 2, 3, 0. A value above 3 also returns to 0, which brings a stray counter back into
// the range of the order tables.
std::int32_t advanced(std::int32_t counter) {
  return counter <= 2 ? counter + 1 : 0;
}

constexpr const char* kNoVideoNotice = "Sorry! No Video Available.";

const char* flag(bool value) {
  return value ? "True" : "False";
}

std::string sequenceLine(const char* name, const AdSequence& sequence) {
  std::string line = std::string(name) + ": ";
  for (std::int32_t entry : sequence) line += std::to_string(entry) + " ";
  return line;
}

// The networks exist only on a phone; everywhere else ads are simply absent.
bool onPhone() {
  return engine::Device::platform() == engine::Platform::Android;
}

// The amount defaults to 0, so banners stay off until the remote settings give another number. It
// is read at each call, so a changed setting takes effect without a restart.
bool bannerAllowed() {
  return onPhone() && engine::RemoteSettings::getInt("AdsAmount", 0) != 0;
}

// Used for error lines only. A number outside the table still gets a readable name: 7 becomes
// "Network 7".
std::string networkName(std::int32_t adid) {
  static const char* const names[] = {"AdMob", "AppLovin", "Vexo Ads", "ironSource"};
  return adid >= 0 && adid < 4 ? names[adid] : "Network " + std::to_string(adid);
}

// Null when no such component exists, so callers test it before use.
GoogleMobileAdsDemoScript* admob() {
  return GoogleMobileAdsDemoScript::instance.get();
}
}  // namespace

void AdsLoader::onCreated() {
  if (!instance) {
    instance = this;
  } else {
    engine::destroy(object());
  }
  object().keepAcrossSceneLoads();
}

void AdsLoader::onStart() {
  engine::Device::setSleepTimeout(engine::Device::kNeverSleep);
  // Until this has run, each sequence is 0,0,0,0 and a placement could only ask AdMob, up to four
  // times.
  ParseSequences();
  // The social SDK may answer after this component is destroyed; the Ref lets the callbacks notice
  // that.
  engine::Ref<AdsLoader> self(this);
  engine::Social::init(
      [self] {
        if (self) self->OnInitComplete();
      },
      [self](bool isGameShown) {
        if (self) self->OnHideVexo(isGameShown);
      });
}

void AdsLoader::onAfterFrame() {
  advancePlayTime(engine::Time::frameDuration());
}

// Placements.

void AdsLoader::MainMenu_Ads() {
  GuardedPlacement(AdPlacementId::MainMenu);
}
void AdsLoader::PauseMenuAds() {
  GuardedPlacement(AdPlacementId::PauseMenu);
}
void AdsLoader::Pause_RestartAds() {
  GuardedPlacement(AdPlacementId::PauseRestart);
}
void AdsLoader::Pause_HomeAds() {
  GuardedPlacement(AdPlacementId::PauseHome);
}
void AdsLoader::GameOver_HomeAds() {
  GuardedPlacement(AdPlacementId::GameOverHome);
}
void AdsLoader::GameOver_NextAds() {
  GuardedPlacement(AdPlacementId::GameOverNext);
}
void AdsLoader::GameOver_RestartAds() {
  GuardedPlacement(AdPlacementId::GameOverRestart);
}

// The two preferences are written before the ad is requested, so they are set even if the request
// then fails. Errors are logged here and do not reach the caller.
void AdsLoader::FreeCash() {
  try {
    engine::Preferences::setString(PrefKeys::kIsFreeCash, "Yes");
    engine::Preferences::setInt(PrefKeys::kFreeCash, 1);
    RequestAdSequence(adPlacement(AdPlacementId::FreeCash));
  } catch (const std::exception& error) {
    engine::Log::error(std::string("FreeCash placement failed: ") + error.what());
  }
}

// Unguarded on purpose: its caller hears the error, and the flag is then not raised.
void AdsLoader::DoubleDailyReward() {
  // Borrows the free cash placement, so both rewards advance the same counter and share one
  // rotation.
  RequestAdSequence(adPlacement(AdPlacementId::FreeCash));
  engine::Preferences::setInt(PrefKeys::kDoubleDailyReward, 1);
}

// Keeps an ad error from reaching the game code that asked for the placement; it ends as a log
// line with the placement's name.
void AdsLoader::GuardedPlacement(AdPlacementId id) {
  const AdPlacement& placement = adPlacement(id);
  try {
    RequestAdSequence(placement);
  } catch (const std::exception& error) {
    engine::Log::error(std::string(placement.name) + " placement failed: " + error.what());
  }
}

// Sequence parse: four entries of the remote text to each placement in table order.

void AdsLoader::ParseSequences() {
  // The built-in default holds 32 numbers, four for each of the eight placements.
  RemoteSettingSequence =
      engine::RemoteSettings::getString("AdsSequence", DefaultAdsSequenceTemplete);
  splitstr = AdSequenceText::Split(RemoteSettingSequence);
  // Sized to the pieces and zeroed, so entries from a bad piece onwards read 0.
  intSequence.assign(splitstr.size(), 0);
  for (std::size_t i = 0; i < splitstr.size(); ++i) {
    const auto entry = AdSequenceText::ParseEntry(splitstr[i]);
    // Parsing ends at the first bad piece, since the position of a number decides whose it is.
    // Later slots of the placements keep what they had: "1,2,x,3" on a first parse gives the main
    // menu 1,2,0,0.
    if (!entry) break;
    intSequence[i] = *entry;
    // Entry 6 goes to placement 6 / 4 = 1, position 6 % 4 = 2, the third try of the pause menu.
    // Entries past the table stay in intSequence only.
    if (i < kAdPlacements.size() * 4) (this->*kAdPlacements[i / 4].sequence)[i % 4] = *entry;
  }
  for (const AdPlacement& placement : kAdPlacements)
    engine::Log::info(sequenceLine(placement.sequenceName, this->*placement.sequence));
}

// Running a placement.

void AdsLoader::RequestAdSequence(const AdPlacement& placement) {
  if (!onPhone()) {
    // No network exists off the phone: a player who asked for a video hears that none came,
    // as on a phone where no network fills.
    if (placement.rewarded) engine::Toast::show(kNoVideoNotice);
    return;
  }
  // A reference, so the advance below changes the loader's own field and not a copy.
  std::int32_t& counter = this->*placement.counter;
  const std::int32_t c = counter;
  Log(std::string(placement.counterName) + " counter: " + std::to_string(c));
  if (placement.rewarded)
    RunVideoAdSequence(this->*placement.sequence, c);
  else
    RunIntertitialSequence(this->*placement.sequence, c);
  // Moves on whether or not an ad was shown. An exception, or the early return off the phone,
  // leaves the counter where it was.
  counter = advanced(c);
}

void AdsLoader::RunIntertitialSequence(const AdSequence& adsequence, std::int32_t counter) {
  // The counters are public fields, so the value is checked before it indexes the order table;
  // outside 0 to 3 nothing is asked or shown.
  if (counter < 0 || counter > 3) return;
  // The order table gives positions, not networks. With the sequence 0,2,1,3 and counter 1 the
  // positions 1,2,3,0 ask networks 2, 1, 3, 0: Vexo Ads, AppLovin, ironSource, AdMob.
  for (std::int32_t position : kInterstitialOrder[counter])
    if (RequestInterstitialAd(adsequence[position])) return;
  engine::Log::info("No Ad");
}

// Same walk as for interstitials but with the video order. When no network fills, the player is
// also told, because they asked for the video and are waiting for it.
void AdsLoader::RunVideoAdSequence(const AdSequence& adsequence, std::int32_t counter) {
  if (counter < 0 || counter > 3) return;
  for (std::int32_t position : kVideoOrder[counter])
    if (RequestVideoAd(adsequence[position])) return;
  engine::Log::info("No Ad");
  engine::Toast::show(kNoVideoNotice);
}

// True means the network reported a show, which ends the walk. A missing controller or an unknown
// number is simply false, so the next position is tried.
bool AdsLoader::RequestInterstitialAd(std::int32_t adid) {
  return AskNetwork(adid, [adid] {
    switch (adid) {
      case 0:
        return admob() && admob()->TryShowInterstitial();
      case 1:
        return ApplovinController::instance && ApplovinController::instance->TryShowInterstitial();
      case 2:
        return VexoAdsHelper::TryShowAd("video");
      case 3:
        return FilesAdsManager::instance && FilesAdsManager::instance->_showInterstitialAd();
      default:
        return false;
    }
  });
}

// The network numbers must mean the same here as in RequestInterstitialAd, as both read the same
// kind of sequence. For AppLovin this is the rewarded interstitial.
bool AdsLoader::RequestVideoAd(std::int32_t adid) {
  return AskNetwork(adid, [adid] {
    switch (adid) {
      case 0:
        return admob() && admob()->TryShowRewardBasedVideo();
      case 1:
        return ApplovinController::instance &&
               ApplovinController::instance->TryShowRewardedInterstitial();
      case 2:
        return VexoAdsHelper::TryShowAd("rewardedVideo");
      case 3:
        return FilesAdsManager::instance && FilesAdsManager::instance->_showRewardedVideoAd();
      default:
        return false;
    }
  });
}

// A network whose SDK fails is one with no ad ready: the sequence goes on to the next, so one
// broken SDK cannot hold a placement for good. Said once per network, not at every placement.
bool AdsLoader::AskNetwork(std::int32_t adid, const std::function<bool()>& show) {
  try {
    return show();
  } catch (const std::exception& error) {
    // The insert succeeds only the first time, which limits the log to one line per network for
    // videos and interstitials together. The set only quiets the log; a network in it is still
    // asked next time.
    if (failedNetworks_.insert(adid).second)
      engine::Log::error(networkName(adid) + " failed and counts as not ready: " + error.what());
    return false;
  }
}

// Banner.

void AdsLoader::ForwardToBanner(void (GoogleMobileAdsDemoScript::*operation)()) {
  // Each banner operation passes its member function here, so the platform test, the remote switch
  // and the null test stand in one place.
  if (bannerAllowed() && admob()) (admob()->*operation)();
}

void AdsLoader::ShowBanner_Top() {
  ForwardToBanner(&GoogleMobileAdsDemoScript::ShowBanner_Top);
}
void AdsLoader::ShowBanner_TopLeft() {
  ForwardToBanner(&GoogleMobileAdsDemoScript::ShowBanner_TopLeft);
}
void AdsLoader::ShowBanner_TopRight() {
  ForwardToBanner(&GoogleMobileAdsDemoScript::ShowBanner_TopRight);
}
void AdsLoader::ShowBanner_Bottom() {
  ForwardToBanner(&GoogleMobileAdsDemoScript::ShowBanner_Bottom);
}
void AdsLoader::ShowBanner_BottomLeft() {
  ForwardToBanner(&GoogleMobileAdsDemoScript::ShowBanner_BottomLeft);
}
void AdsLoader::ShowBanner_BottomRight() {
  ForwardToBanner(&GoogleMobileAdsDemoScript::ShowBanner_BottomRight);
}
void AdsLoader::ShowBanner_Center() {
  ForwardToBanner(&GoogleMobileAdsDemoScript::ShowBanner_Center);
}
void AdsLoader::HideBanner() {
  ForwardToBanner(&GoogleMobileAdsDemoScript::HideBanner);
}
void AdsLoader::DestroyBanners() {
  // Does not consult the remote switch, so a banner already up can still be removed after the
  // amount has dropped to 0.
  if (admob()) admob()->DestroyBanner();
}

// Direct shows.

void AdsLoader::ShowVexo_VideoAd() {
  // The result is ignored: a direct show has no other network to fall back on.
  if (onPhone()) VexoAdsHelper::TryShowAd("video");
}
void AdsLoader::ShowVexo_RewardedVideo() {
  if (onPhone()) VexoAdsHelper::TryShowAd("rewardedVideo");
}
void AdsLoader::ShowAdmob_Onnly() {
  // Logs the same line whether the AdMob component is missing or has no ad ready; off the phone it
  // stays silent.
  if (onPhone() && !(admob() && admob()->TryShowInterstitial()))
    engine::Log::info("Ad not available");
}
void AdsLoader::ShowAdmob_Rewarded() {
  if (onPhone() && admob()) admob()->TryShowRewardBasedVideo();
}
void AdsLoader::ShowApplovinBannerAd() {
  if (!onPhone()) return;
  // Calls the SDK directly, not through ApplovinController or AskNetwork, so it catches SDK errors
  // itself.
  try {
    engine::AppLovin::showBanner(engine::AppLovin::kCenter, engine::AppLovin::kBottom);
  } catch (const std::exception& error) {
    engine::Log::error(std::string("AppLovin banner: ") + error.what());
  }
}
void AdsLoader::ShowApplovinInterstitialAd() {
  if (onPhone() && ApplovinController::instance)
    ApplovinController::instance->TryShowInterstitial();
}
void AdsLoader::ShowApplovinRewarded() {
  if (onPhone() && ApplovinController::instance)
    ApplovinController::instance->TryShowRewardedInterstitial();
}
void AdsLoader::ShowIronSourceInterstitial() {
  if (onPhone() && FilesAdsManager::instance) FilesAdsManager::instance->_showInterstitialAd();
}
void AdsLoader::ShowIronSourceRewarded() {
  if (onPhone() && FilesAdsManager::instance) FilesAdsManager::instance->_showRewardedVideoAd();
}

// Debug log and social callbacks.

void AdsLoader::Log(const std::string& lg) {
  if (!DebugPackage) return;
  // Searched afresh for each line, so nothing is cached that a scene load could invalidate. The
  // first panel with a text label takes the line; without one the line is dropped.
  for (engine::SceneObject* root : engine::Scenes::rootObjects()) {
    auto* panel = root->componentInChildren<TestCalling>();
    if (panel && panel->DebugText) {
      panel->DebugText->text += "\n" + lg;
      return;
    }
  }
}

// Lets other components log without holding a loader; with no instance the text is lost.
void AdsLoader::LogToPanel(const std::string& lg) {
  if (AdsLoader* loader = instance.get()) loader->Log(lg);
}

void AdsLoader::OnInitComplete() {
  Log("Success - Check log for details");
  Log("Success Response: OnInitComplete Called\n");
  Log(std::string("OnInitCompleteCalled IsLoggedIn='") + flag(engine::Social::isLoggedIn()) +
      "' IsInitialized='" + flag(engine::Social::isInitialized()) + "'");
}

void AdsLoader::OnHideVexo(bool isGameShown) {
  Log("Success - Check log for details");
  Log(std::string("Success Response: OnHideVexo Called ") + flag(isGameShown) + "\n");
  Log(std::string("Is game shown: ") + flag(isGameShown));
}

// Analytics events.

void AdsLoader::SendEvent(AnalyticsEvent event, const AnalyticsDetails& details) {
  // Without the analytics component the social app event is not sent either.
  if (!Analyticals) return;
  Analyticals->LogEvent(orchestratorEventText(event, details));
  const AppEvent app = appEventOf(event, details);
  // A null name marks an event with no social counterpart, such as GameQuit.
  if (app.name)
    engine::Social::logAppEvent(app.name, app.valueToSum, {{app.parameter, app.description}});
}
