#pragma once

#include "engine/scene_object.h"
#include "engine/ui.h"
#include "promo/promo_card.h"
#include "promo/promo_card_cache.h"

// The more-apps card on the menu: one of the maker's other games with its picture, its title
// and a play button that opens its store page.
class SelfCrossPromotionHandler : public PromoCard<SelfCrossPromotionHandler> {
 public:
  static constexpr const char* kLogPrefix = "SelfCrossPromo: ";
  using Utils = Brindle::SelfCrossPromo::SelfCrossPromoUtils;

  engine::Ref<engine::TextLabel> Coins;
  // The promotion panel. It must not hold this component: hiding it would stop the downloads.
  engine::Ref<engine::SceneObject> AdsCrossPro;
  engine::Ref<engine::TextLabel> Description;

  engine::Task updateMoreAppsPage(std::string responseJson) {
    return acceptDescriptor(std::move(responseJson));
  }

 protected:
  void prepareCard() override;
  void pictureDownloaded(bool succeeded) override;
  void cardFilled(const AppItem* chosen, bool pictureShown) override;
};

// Defined in the card's .cpp, instantiated there once.
extern template class PromoCard<SelfCrossPromotionHandler>;

namespace Brindle::SelfCrossPromo {
using AppItem = SelfCrossPromotionHandler::AppItem;
using CrossPromoDescriptor = SelfCrossPromotionHandler::CrossPromoDescriptor;
using ItemContainer = SelfCrossPromotionHandler::ItemContainer;
}  // namespace Brindle::SelfCrossPromo
