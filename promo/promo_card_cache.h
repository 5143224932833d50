#pragma once

#include <memory>
#include <string>

#include "engine/texture.h"

namespace Brindle::SelfCrossPromo {

// Where a promotion card keeps its cache in the persistent data folder, and its pictures. The
// cards differ only in their file names, which `Files` gives: `kSettingsFile` (the descriptor),
// `kImagePrefix` (picture N is kImagePrefix + N + ".png") and `kLogPrefix`.
template <class Files>
class PromoCardCache {
 public:
  static std::string GetSettingsFilePath();
  static bool ConfigFileExists();
  static std::string GetImagePath(int index);
  static std::shared_ptr<engine::Texture> LoadPNG(const std::string& filePath);
  static std::shared_ptr<engine::Sprite> SpriteFromTex2d(
      const std::shared_ptr<engine::Texture>& texture);
  static std::shared_ptr<engine::Sprite> GetSprite(int index);
};

struct NativeAdsFiles {
  static constexpr const char* kSettingsFile = "Brindle_NativeAds.json";
  static constexpr const char* kImagePrefix = "NativeAds_";
  static constexpr const char* kLogPrefix = "NativeAds: ";
};
struct SelfCrossPromoFiles {
  static constexpr const char* kSettingsFile = "Brindle_SelfCrossPromo.json";
  static constexpr const char* kImagePrefix = "SelfCrossPromo_";
  static constexpr const char* kLogPrefix = "SelfCrossPromo: ";
};

// The native-ads card's cache and the more-apps card's.
using NativeAdsUtils = PromoCardCache<NativeAdsFiles>;
using SelfCrossPromoUtils = PromoCardCache<SelfCrossPromoFiles>;

}  // namespace Brindle::SelfCrossPromo
