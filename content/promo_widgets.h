#pragma once

#include "core/loading_manager.h"
#include "engine/math.h"
#include "engine/scene_object.h"
#include "promo/native_ads_handler.h"
#include "promo/self_cross_promotion_handler.h"
#include "promo/video_cross_promotion_handler.h"

// The cross-promotion widgets, placed under a given canvas. Descriptor addresses and links are
// settings (see docs/promotions.md): "promo.selfCrossPromoUrl", "promo.videoCrossPromoUrl",
// "promo.nativeAdsUrl", "promo.accountUrl", "promo.houseName", "promo.houseShortName",
// "promo.logOn" and the store prefix "links.storePagePrefix".
namespace content {

// The more-apps page's card: coin balance, picture, title and play button of one other game.
SelfCrossPromotionHandler& addMoreAppsCard(engine::SceneObject& parent,
                                           engine::Vec2 position = {-450, 20});
// The smaller card styled as a native advertisement.
NativeAdsHandler& addNativeAdsCard(engine::SceneObject& parent, engine::Vec2 position = {0, -235});

// The video promotion of a loading window: its picture, icon, titles, play button and player on
// the window, and the handler, hooked to the loading screen. Scenes without a home panel get
// the loading promotion alone.
VideoCrossPromotionHandler& addLoadingPromotion(LoadingManager& loading);
// The menu's small looping video panel, with a button that opens the full-screen promotion.
void addHomePromotion(engine::SceneObject& parent, VideoCrossPromotionHandler& handler,
                      engine::Vec2 position = {450, 30});
// The full-screen promotion with its skip and close buttons; add it last so it covers the menu.
void addFullScreenPromotion(engine::SceneObject& parent, VideoCrossPromotionHandler& handler);

}  // namespace content
