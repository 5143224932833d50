#pragma once

#include "promo/promo_card.h"
#include "promo/promo_card_cache.h"

// A second, smaller promotion card styled as a native advertisement: a picture and a play
// button. Its descriptor, cache files and once-per-run flag are its own.
class NativeAdsHandler : public PromoCard<NativeAdsHandler> {
 public:
  static constexpr const char* kLogPrefix = "NativeAds: ";
  using Utils = Brindle::SelfCrossPromo::NativeAdsUtils;

  // The card's look, hidden by the scene until a game with its picture has filled it.
  engine::Ref<engine::SceneObject> Card;

  engine::Task updateNativeAds(std::string responseJson) {
    return acceptDescriptor(std::move(responseJson));
  }

 protected:
  void cardFilled(const AppItem* chosen, bool pictureShown) override;
};

// Defined in the card's .cpp, instantiated there once.
extern template class PromoCard<NativeAdsHandler>;
