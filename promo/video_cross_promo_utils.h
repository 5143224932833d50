#pragma once

#include <memory>
#include <string>

#include "engine/texture.h"

namespace Brindle::SelfCrossPromo {

// Where the video promotion keeps its descriptor, videos, icons and promo pictures.
class VideoCrossPromoUtils {
 public:
  enum class ImageType { Icon = 0, Promo = 1 };

  static std::string GetSettingsFilePath();
  static bool ConfigFileExists();
  static std::string GetVideoPath(int index);
  // Empty for a type other than Icon or Promo.
  static std::string GetImagesPath(int index, ImageType imageType);
  static std::shared_ptr<engine::Texture> LoadPNG(const std::string& filePath);
  static std::shared_ptr<engine::Texture> GetTexture(int index, ImageType imageType);
};

}  // namespace Brindle::SelfCrossPromo
