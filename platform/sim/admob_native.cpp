#include <cmath>

#include "engine/ad_networks.h"
#include "engine/color.h"
#include "engine/settings.h"
#include "platform/sim/ad_simulator.h"

namespace engine::AdMob {

namespace {
std::shared_ptr<Texture> solid(int width, int height, Color color, const std::string& name) {
  auto texture = std::make_shared<Texture>(width, height);
  auto& pixels = texture->pixels();
  const auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(v * 255.0f)); };
  for (std::size_t i = 0; i + 3 < pixels.size(); i += 4) {
    pixels[i] = byte(color.r);
    pixels[i + 1] = byte(color.g);
    pixels[i + 2] = byte(color.b);
    pixels[i + 3] = byte(color.a);
  }
  texture->name = name;
  texture->markChanged();
  return texture;
}

// The advertised game, as the settings "ads.admob.native.*" describe it.
std::shared_ptr<UnifiedNativeAd> makeAd() {
  auto ad = std::make_shared<UnifiedNativeAd>();
  ad->headline = Settings::get("ads.admob.native.headline", "Mountain Cargo Trucks");
  ad->callToAction = Settings::get("ads.admob.native.callToAction", "INSTALL");
  ad->store = Settings::get("ads.admob.native.store", "Google Play");
  const float stars = Settings::getFloat("ads.admob.native.stars", 4.5f);
  if (std::isfinite(stars) && stars > 0) ad->starRating = stars;
  ad->icon = solid(64, 64, {0.95f, 0.6f, 0.1f, 1}, "native icon");
  const int images = Settings::getInt("ads.admob.native.images", 1);
  for (int i = 0; i < images && i < 4; ++i)
    ad->images.push_back(solid(256, 128, {0.2f, 0.45f, 0.8f, 1}, "native image"));
  return ad;
}
}  // namespace

void UnifiedNativeAd::registerImageObjects(const std::vector<Ref<SceneObject>>& objects) {
  imageObjects_ = objects;
}

struct AdLoader::State {
  NativeListeners listeners;
};

AdLoader::AdLoader(const std::string& /*unitId*/) : state_(std::make_shared<State>()) {}
AdLoader::~AdLoader() = default;

void AdLoader::setListeners(NativeListeners listeners) {
  state_->listeners = std::move(listeners);
}

void AdLoader::loadAd(const AdRequest&) {
  sim::AdSimulator::get().load(
      "admob", "native",
      [weak = std::weak_ptr<State>(state_)](bool filled, const std::string& error) {
        auto s = weak.lock();
        if (!s) return;
        if (filled && s->listeners.loaded)
          s->listeners.loaded(makeAd());
        else if (!filled && s->listeners.failedToLoad)
          s->listeners.failedToLoad({error, "AdMob native ad failed to load: " + error});
      });
}

}  // namespace engine::AdMob
