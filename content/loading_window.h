#pragma once

#include "core/loading_manager.h"
#include "engine/scene_object.h"
#include "promo/video_cross_promotion_handler.h"

namespace content {

// The loading window every scene that can leave itself carries: bar, tip, load button.
LoadingManager& addLoadingWindow(engine::SceneObject& canvas);
// The video promotion a loading window carries.
VideoCrossPromotionHandler& loadingPromotion(LoadingManager& loading);

}  // namespace content
