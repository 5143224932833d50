#pragma once

#include <memory>
#include <string>

#include "engine/texture.h"

namespace Brindle::SelfCrossPromo {

// Where the native-ads card keeps its cache in the persistent data folder, and its pictures.
class NativeAdsUtils {
 public:
  static std::string GetSettingsFilePath();
  static bool ConfigFileExists();
  static std::string GetImagePath(int index);
  static std::shared_ptr<engine::Texture> LoadPNG(const std::string& filePath);
  static std::shared_ptr<engine::Sprite> SpriteFromTex2d(
      const std::shared_ptr<engine::Texture>& texture);
  static std::shared_ptr<engine::Sprite> GetSprite(int index);
};

}  // namespace Brindle::SelfCrossPromo
