/*
 * Names the cache files of the native-ads card and loads its pictures as sprites. A picture goes
 * from index to path to texture to sprite, and the steps are also open to callers singly.
 */
#include "promo/native_ads_utils.h"

#include "engine/files.h"
#include "promo/promo_pictures.h"

namespace Brindle::SelfCrossPromo {

std::string NativeAdsUtils::GetSettingsFilePath() {
  return engine::Files::pathOf("Brindle_NativeAds.json");
}

bool NativeAdsUtils::ConfigFileExists() {
  return engine::Files::exists(GetSettingsFilePath());
}

// The index alone tells pictures apart: index 2 gives NativeAds_2.png, whichever game holds that
// place.
std::string NativeAdsUtils::GetImagePath(int index) {
  return engine::Files::pathOf("NativeAds_" + std::to_string(index) + ".png");
}

std::shared_ptr<engine::Texture> NativeAdsUtils::LoadPNG(const std::string& filePath) {
  return PromoPictures::load(filePath, "NativeAds: ");
}

std::shared_ptr<engine::Sprite> NativeAdsUtils::SpriteFromTex2d(
    const std::shared_ptr<engine::Texture>& texture) {
  return PromoPictures::toSprite(texture);
}

std::shared_ptr<engine::Sprite> NativeAdsUtils::GetSprite(int index) {
  return SpriteFromTex2d(LoadPNG(GetImagePath(index)));
}

}  // namespace Brindle::SelfCrossPromo
