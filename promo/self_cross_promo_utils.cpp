/*
 * Gives the paths of the self-promotion descriptor and its numbered pictures, and loads a picture
 * as a sprite. Nothing is kept between calls, so a file replaced on disk is seen by the next one.
 */
#include "promo/self_cross_promo_utils.h"

#include "engine/files.h"
#include "promo/promo_pictures.h"

namespace Brindle::SelfCrossPromo {

std::string SelfCrossPromoUtils::GetSettingsFilePath() {
  return engine::Files::pathOf("Brindle_SelfCrossPromo.json");
}

bool SelfCrossPromoUtils::ConfigFileExists() {
  return engine::Files::exists(GetSettingsFilePath());
}

std::string SelfCrossPromoUtils::GetImagePath(int index) {
  return engine::Files::pathOf("SelfCrossPromo_" + std::to_string(index) + ".png");
}

std::shared_ptr<engine::Texture> SelfCrossPromoUtils::LoadPNG(const std::string& filePath) {
  return PromoPictures::load(filePath, "SelfCrossPromo: ");
}

std::shared_ptr<engine::Sprite> SelfCrossPromoUtils::SpriteFromTex2d(
    const std::shared_ptr<engine::Texture>& texture) {
  return PromoPictures::toSprite(texture);
}

// Picture 2 is read from SelfCrossPromo_2.png; a missing or undecodable file gives null.
std::shared_ptr<engine::Sprite> SelfCrossPromoUtils::GetSprite(int index) {
  return SpriteFromTex2d(LoadPNG(GetImagePath(index)));
}

}  // namespace Brindle::SelfCrossPromo
