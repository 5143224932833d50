#include "promo/native_ads_handler.h"

#include "promo/promo_card_impl.h"

template class PromoCard<NativeAdsHandler>;

void NativeAdsHandler::cardFilled(const AppItem* chosen, bool pictureShown) {
  // An empty list leaves nothing to show or press; the card hides its picture and button.
  const bool any = chosen != nullptr;
  if (Card) Card->setActive(any && pictureShown);
  if (PromoImage && !any) PromoImage->object().setActive(false);
  if (PlayBtn) PlayBtn->object().setActive(any);
}
