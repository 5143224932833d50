/*
 * Asks AdMob for one native ad at start and copies its parts into the scene objects that were
 * assigned. The result arrives through listeners: a loaded ad fills the labels, textures and stars
 * and then shows the board, while a failure only writes to the debug panel.
 */
#include "ads/admob_native_ad.h"

#include <cmath>

#include "ads/ad_ids.h"
#include "ads/ads_loader.h"
#include "engine/log.h"

namespace {
// Skips quietly when the renderer, its material or the texture is missing, so an ad without an
// icon keeps the old one.
void putTexture(engine::MeshRenderer* renderer, const std::shared_ptr<engine::Texture>& texture) {
  if (!renderer || !renderer->material || !texture) return;
  renderer->material->setTexture(AdmobNativeAd::kMainSlot, texture);
  renderer->material->setTexture(AdmobNativeAd::kEmissionSlot, texture);
}

// Takes a pointer to member so one helper serves each identifier; without an AdIds instance the
// result is empty.
std::string id(std::string AdIds::*field) {
  const AdIds* ids = AdIds::_instance.get();
  return ids ? ids->*field : std::string();
}
}  // namespace

void AdmobNativeAd::onStart() {
  engine::AdMob::initialize(id(&AdIds::AdmobAppId));
  RequestNativeAd();
}

void AdmobNativeAd::RequestNativeAd() {
  adLoader = std::make_unique<engine::AdMob::AdLoader>(id(&AdIds::AdmobNativeId));
  // The listeners may run after this component is gone, so they hold a Ref and test it before
  // calling back.
  engine::Ref<AdmobNativeAd> self(this);
  adLoader->setListeners({
      .loaded =
          [self](std::shared_ptr<engine::AdMob::UnifiedNativeAd> ad) {
            if (self) self->HandleUnifiedNativeAdLoaded(std::move(ad));
          },
      .failedToLoad =
          [self](const engine::AdMob::AdFailedToLoad& args) {
            if (self) self->HandleNativeAdFailedToLoad(args);
          },
  });
  // Comes after the listeners are set, so no answer can arrive unheard.
  adLoader->loadAd({});
}

void AdmobNativeAd::HandleUnifiedNativeAdLoaded(
    std::shared_ptr<engine::AdMob::UnifiedNativeAd> args) {
  if (!args) return;
  unifiedNativeAdLoaded = true;
  nativeAd = std::move(args);
  if (Title) Title->text = nativeAd->headline;
  putTexture(IconRenderer.get(), nativeAd->icon);
  if (ButtonTitle) ButtonTitle->text = nativeAd->callToAction;
  SetStars(nativeAd->starRating.value_or(0));
  if (Store) Store->text = nativeAd->store;
  LTextureImages = nativeAd->images;
  if (!LTextureImages.empty() && !ArrayTexture.empty() && ArrayTexture[0])
    putTexture(ArrayTexture[0]->component<engine::MeshRenderer>(), LTextureImages[0]);
  // Only the first image is drawn, on the first object, but all the objects are registered with
  // the ad.
  nativeAd->registerImageObjects(ArrayTexture);
  if (Board) Board->setActive(true);
}

void AdmobNativeAd::HandleNativeAdFailedToLoad(const engine::AdMob::AdFailedToLoad& args) {
  if (isDebug) AdsLoader::LogToPanel("Native ad failed to load: " + args.message);
}

// Star i is lit while i is below the rating, so 3.5 lights four stars (0 to 3). Without a rating
// the star objects are hidden instead of greyed.
void AdmobNativeAd::SetStars(double num) {
  // A rating that is not a number is no rating at all.
  if (std::isnan(num) || num <= 0) {
    for (auto& star : Stars)
      if (star) star->object().setActive(false);
    return;
  }
  for (std::size_t i = 0; i < Stars.size(); ++i)
    if (Stars[i] && Stars[i]->material)
      Stars[i]->material->color =
          static_cast<double>(i) < num ? StarActiveColor : StarInactiveColor;
}

void AdmobNativeAd::OnClick() {
  engine::Log::info("Bilboard Button Clicked");
}
