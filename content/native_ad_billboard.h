#pragma once

#include "ads/admob_native_ad.h"
#include "engine/math.h"
#include "engine/scene_object.h"

// A roadside billboard that carries the native ad: the ad's picture lit on a framed board on
// two posts, its icon, its star rating and a call-to-action plate beneath. The board stays
// hidden until an ad fills it, so a run without ads shows no empty frame.
namespace content {

AdmobNativeAd& addNativeAdBillboard(engine::SceneObject& parent, engine::Vec3 position,
                                    engine::Vec3 facing);

}  // namespace content
