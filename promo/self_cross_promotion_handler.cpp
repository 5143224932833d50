#include "promo/self_cross_promotion_handler.h"

#include "core/pref_keys.h"
#include "engine/preferences.h"
#include "promo/promo_card_impl.h"

template class PromoCard<SelfCrossPromotionHandler>;

namespace {
void show(const engine::Ref<engine::SceneObject>& object, bool visible) {
  if (object) object->setActive(visible);
}
}  // namespace

void SelfCrossPromotionHandler::prepareCard() {
  show(AdsCrossPro, false);
  // Read once: the label is not refreshed while the card is up.
  if (Coins) Coins->text = std::to_string(engine::Preferences::getInt(PrefKeys::kCoins, 0)) + "Xp";
}

void SelfCrossPromotionHandler::pictureDownloaded(bool succeeded) {
  show(AdsCrossPro, succeeded);
}

void SelfCrossPromotionHandler::cardFilled(const AppItem* chosen, bool pictureShown) {
  if (!chosen) {
    // Nothing to promote: no half-empty card.
    show(AdsCrossPro, false);
    return;
  }
  if (Description) Description->text = chosen->AppTitle;
  // The panel follows the picture, whether it came from this start's download or from the
  // cache: a picture that downloaded but does not decode leaves no empty card behind.
  show(AdsCrossPro, pictureShown);
}
