/*
 * Gives the paths of the video promotion's descriptor, videos and pictures, and loads a picture as
 * a texture. One index ties an entry's files together: entry 3 owns VideoCrossPromo_3.mp4,
 * Icon_3.png and Promo_3.png.
 */
#include "promo/video_cross_promo_utils.h"

#include "engine/files.h"
#include "promo/promo_pictures.h"

namespace Brindle::SelfCrossPromo {

std::string VideoCrossPromoUtils::GetSettingsFilePath() {
  return engine::Files::pathOf("VideoCrossPromotion.json");
}

bool VideoCrossPromoUtils::ConfigFileExists() {
  return engine::Files::exists(GetSettingsFilePath());
}

std::string VideoCrossPromoUtils::GetVideoPath(int index) {
  return engine::Files::pathOf("VideoCrossPromo_" + std::to_string(index) + ".mp4");
}

std::string VideoCrossPromoUtils::GetImagesPath(int index, ImageType imageType) {
  switch (imageType) {
    case ImageType::Icon:
      return engine::Files::pathOf("Icon_" + std::to_string(index) + ".png");
    case ImageType::Promo:
      return engine::Files::pathOf("Promo_" + std::to_string(index) + ".png");
  }
  // Reached by a value cast from outside the enum; GetTexture then gives null, because the loader
  // refuses an empty path.
  return {};
}

std::shared_ptr<engine::Texture> VideoCrossPromoUtils::LoadPNG(const std::string& filePath) {
  return PromoPictures::load(filePath, "SelfCrossPromo: ");
}

std::shared_ptr<engine::Texture> VideoCrossPromoUtils::GetTexture(int index, ImageType imageType) {
  return LoadPNG(GetImagesPath(index, imageType));
}

}  // namespace Brindle::SelfCrossPromo
