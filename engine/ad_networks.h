#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ref.h"
#include "engine/scene_object.h"
#include "engine/texture.h"

// The four ad network SDKs, each with the operations the game's adapters use. Every listener
// runs on the main thread at the start of a frame, whatever thread the network reported on.
// A shown ad covers the game for a few seconds of real time, then closes.
namespace engine {

// What a network hands its listeners, in text form.
struct AdEventArgs {
  std::string text;
};

namespace AdMob {

struct AdRequest {};
enum class AdPosition {
  Top = 0,
  Bottom = 1,
  TopLeft = 2,
  TopRight = 3,
  BottomLeft = 4,
  BottomRight = 5,
  Center = 6
};
struct AdFailedToLoad {
  std::string message;
  std::string text;
};
struct Reward {
  double amount = 0;
  std::string type;
  std::string text;
};
using Listener = std::function<void(const AdEventArgs&)>;
using FailureListener = std::function<void(const AdFailedToLoad&)>;

void initialize(const std::string& appId);

struct InterstitialListeners {
  Listener loaded, opened, closed, leftApplication;
  FailureListener failedToLoad;
};
// One interstitial of one unit; releasing it drops whatever it still had to report.
class InterstitialAd {
 public:
  explicit InterstitialAd(const std::string& unitId);
  ~InterstitialAd();
  InterstitialAd(const InterstitialAd&) = delete;
  InterstitialAd& operator=(const InterstitialAd&) = delete;
  void setListeners(InterstitialListeners listeners);
  void load(const AdRequest& request);
  bool isLoaded() const;
  void show();

 private:
  struct State;
  std::shared_ptr<State> state_;
};

struct RewardedListeners {
  Listener loaded, opened, started, closed, leftApplication;
  FailureListener failedToLoad;
  std::function<void(const Reward&)> rewarded;
};
// The SDK's single rewarded-video object.
class RewardBasedVideoAd {
 public:
  static RewardBasedVideoAd& Instance();
  void setListeners(RewardedListeners listeners);
  void load(const AdRequest& request, const std::string& unitId);
  bool isLoaded() const;
  void show();
};

struct BannerListeners {
  Listener loaded, opened, closed, leftApplication;
  FailureListener failedToLoad;
};
class BannerView {
 public:
  BannerView(const std::string& unitId, AdPosition position);
  ~BannerView();
  BannerView(const BannerView&) = delete;
  BannerView& operator=(const BannerView&) = delete;
  void setListeners(BannerListeners listeners);
  void loadAd(const AdRequest& request);
  void setPosition(AdPosition position);
  void show();
  void hide();
  // Releases the banner; the object does nothing more afterwards.
  void destroy();

 private:
  struct State;
  std::shared_ptr<State> state_;
};

// A loaded native ad: its assets, and the scene objects whose taps count as clicks on it.
class UnifiedNativeAd {
 public:
  std::string headline;
  std::string callToAction;
  std::string store;
  std::optional<double> starRating;
  std::shared_ptr<Texture> icon;
  std::vector<std::shared_ptr<Texture>> images;
  void registerImageObjects(const std::vector<Ref<SceneObject>>& objects);
  const std::vector<Ref<SceneObject>>& imageObjects() const { return imageObjects_; }

 private:
  std::vector<Ref<SceneObject>> imageObjects_;
};

struct NativeListeners {
  std::function<void(std::shared_ptr<UnifiedNativeAd>)> loaded;
  FailureListener failedToLoad;
};
// Loads unified native ads of one unit.
class AdLoader {
 public:
  explicit AdLoader(const std::string& unitId);
  ~AdLoader();
  AdLoader(const AdLoader&) = delete;
  AdLoader& operator=(const AdLoader&) = delete;
  void setListeners(NativeListeners listeners);
  void loadAd(const AdRequest& request);

 private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace AdMob

namespace AppLovin {

// The plugin's screen position codes for banners.
inline constexpr int kCenter = -10000;
inline constexpr int kBottom = -50000;

void setSdkKey(const std::string& key);
void initializeSdk();
// The plugin delivers every event as a text to the receiver registered under an object name.
void setEventReceiver(const std::string& objectName,
                      std::function<void(const std::string&)> receiver);
void setRewardedVideoUsername(const std::string& name);
void preloadInterstitial(const std::string& zone = "");
bool hasPreloadedInterstitial(const std::string& zone = "");
void showInterstitial(const std::string& zone = "");
void loadIncentInterstitial(const std::string& zone = "");
bool isIncentInterstitialReady(const std::string& zone = "");
void showRewardedInterstitial(const std::string& zone = "");
void showBanner(int x, int y);

}  // namespace AppLovin

namespace VexoAds {

enum class ShowResult { Finished, Skipped, Failed };

bool isSupported();
bool isInitialized();
bool isShowing();
void initialize(const std::string& gameId, bool testMode);
// An empty placement is the SDK's default one.
bool isReady(const std::string& placement = "");
void show(const std::string& placement, std::function<void(ShowResult)> onResult);

}  // namespace VexoAds

namespace IronSource {

enum class AdUnit { RewardedVideo, Interstitial };
struct Error {
  int code = 0;
  std::string description;
  std::string text() const;
};
struct Placement {
  std::string name;
  std::string rewardName;
  int rewardAmount = 0;
  std::string text() const;
};
struct Events {
  std::function<void()> interstitialAdReady, interstitialAdShowSucceeded, interstitialAdClicked,
      interstitialAdOpened, interstitialAdClosed;
  std::function<void(const Error&)> interstitialAdLoadFailed, interstitialAdShowFailed;
  std::function<void()> rewardedVideoAdOpened, rewardedVideoAdClosed, rewardedVideoAdStarted,
      rewardedVideoAdEnded;
  std::function<void(bool)> rewardedVideoAvailabilityChanged;
  std::function<void(const Placement&)> rewardedVideoAdRewarded;
  std::function<void(const Error&)> rewardedVideoAdShowFailed;
};

void init(const std::string& appKey, AdUnit unit);
void setEvents(Events events);
void validateIntegration();
void onApplicationPause(bool paused);
void loadInterstitial();
bool isInterstitialReady();
void showInterstitial();
bool isRewardedVideoAvailable();
void showRewardedVideo();

}  // namespace IronSource

}  // namespace engine
