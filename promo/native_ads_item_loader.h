#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/texture.h"

// Authored lists of the maker's games, kept as plain data for the scene; no code reads them.
class NativeAdsItemLoader : public engine::Component {
 public:
  struct ItemElement {
    std::shared_ptr<engine::Sprite> AppIcon;
    std::string AppName;
    std::string AppId;
  };

  std::vector<ItemElement> AndroidApps;
  std::vector<ItemElement> IosApps;
};
