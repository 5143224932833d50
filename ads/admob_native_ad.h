#pragma once

#include <memory>
#include <vector>

#include "engine/ad_networks.h"
#include "engine/color.h"
#include "engine/component.h"
#include "engine/mesh.h"
#include "engine/texture.h"
#include "engine/ui.h"

// A billboard in the 3D scene filled from one AdMob native ad: headline, call to action,
// store, star rating, icon and main image. Taps on its image objects count as ad clicks.
class AdmobNativeAd : public engine::Component {
 public:
  static constexpr const char* kEmissionSlot = "_EmissionMap";
  static constexpr const char* kMainSlot = "main";

  engine::Ref<engine::MeshRenderer> IconRenderer;
  std::vector<engine::Ref<engine::SceneObject>> ArrayTexture;
  engine::Ref<engine::TextLabel> Title;
  engine::Ref<engine::TextLabel> ButtonTitle;
  std::vector<engine::Ref<engine::MeshRenderer>> Stars;
  engine::Ref<engine::TextLabel> Store;
  // What the scene hides until an ad has filled the billboard, so no empty frame stands there.
  engine::Ref<engine::SceneObject> Board;
  engine::Color StarActiveColor{1, 0.8f, 0.1f, 1};
  engine::Color StarInactiveColor{0.3f, 0.3f, 0.3f, 1};
  bool isDebug = true;
  std::unique_ptr<engine::AdMob::AdLoader> adLoader;
  std::shared_ptr<engine::AdMob::UnifiedNativeAd> nativeAd;
  bool unifiedNativeAdLoaded = false;
  std::vector<std::shared_ptr<engine::Texture>> LTextureImages;

  void onStart() override;
  void RequestNativeAd();
  void HandleUnifiedNativeAdLoaded(std::shared_ptr<engine::AdMob::UnifiedNativeAd> args);
  void HandleNativeAdFailedToLoad(const engine::AdMob::AdFailedToLoad& args);
  void SetStars(double num);
  void OnClick();
};
