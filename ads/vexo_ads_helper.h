#pragma once

#include <functional>
#include <string>

#include "engine/ad_networks.h"
#include "engine/component.h"

// The Vexo Ads adapter. Its SDK fills its placements by itself; a finished show of any
// placement but the interstitial "video" pays.
class VexoAdsHelper : public engine::Component {
 public:
  using Action = std::function<void()>;

  bool enableTestMode = false;
  static inline bool isNative = false;
  static inline Action _handleFinished;
  static inline Action _handleSkipped;
  static inline Action _handleFailed;
  static inline Action _onContinue;

  void onStart() override;

  static bool isShowing();
  static bool isSupported();
  static bool isInitialized();
  static bool IsReady();
  static bool IsReady(const std::string& zoneID);

  static bool TryShowAd(const std::string& zoneID);
  static void ShowAd(const std::string& zoneID = "", Action handleFinished = {},
                     Action handleSkipped = {}, Action handleFailed = {}, Action onContinue = {});
  static void HandleShowResult(engine::VexoAds::ShowResult result);

 private:
  engine::Task LogWhenVexoAdsIsInitialized();
};
