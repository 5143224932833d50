/*
 * Maps a card's cache file names to paths in the data folder and turns a cached picture into a
 * sprite. GetSprite chains the path, the load and the sprite step, and a null from a missing or
 * refused picture passes through to its caller. The class holds no state, so each call looks at
 * the disk afresh.
 */
#include "promo/promo_card_cache.h"

#include "engine/files.h"
#include "promo/promo_pictures.h"

namespace Brindle::SelfCrossPromo {

template <class Files>
std::string PromoCardCache<Files>::GetSettingsFilePath() {
  return engine::Files::pathOf(Files::kSettingsFile);
}

template <class Files>
bool PromoCardCache<Files>::ConfigFileExists() {
  return engine::Files::exists(GetSettingsFilePath());
}

template <class Files>
std::string PromoCardCache<Files>::GetImagePath(int index) {
  return engine::Files::pathOf(Files::kImagePrefix + std::to_string(index) + ".png");
}

template <class Files>
std::shared_ptr<engine::Texture> PromoCardCache<Files>::LoadPNG(const std::string& filePath) {
  return PromoPictures::load(filePath, Files::kLogPrefix);
}

template <class Files>
std::shared_ptr<engine::Sprite> PromoCardCache<Files>::SpriteFromTex2d(
    const std::shared_ptr<engine::Texture>& texture) {
  return PromoPictures::toSprite(texture);
}

template <class Files>
std::shared_ptr<engine::Sprite> PromoCardCache<Files>::GetSprite(int index) {
  return SpriteFromTex2d(LoadPNG(GetImagePath(index)));
}

// The two cards' caches; a new card adds its file names and a line here.
template class PromoCardCache<NativeAdsFiles>;
// These instantiations emit the member code here, since the header only declares the members; a
// card without one would fail at link time.
template class PromoCardCache<SelfCrossPromoFiles>;

}  // namespace Brindle::SelfCrossPromo
