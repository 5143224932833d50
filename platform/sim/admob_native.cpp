/*
 * Supplies native ads, whose texts and pictures the game lays out itself. A load goes through
 * AdSimulator, and when it is filled makeAd() builds the ad from settings and paints its icon and
 * images pixel by pixel. The painters are plain functions from a point to a colour, and drawn()
 * turns them into textures.
 */
#include <algorithm>
#include <cmath>

#include "engine/ad_networks.h"
#include "engine/color.h"
#include "engine/settings.h"
#include "platform/sim/ad_simulator.h"

namespace engine::AdMob {

namespace {
using Paint = Color (*)(float x, float y);

// A picture drawn from a function of the point (x right, y up, both 0 to 1).
std::shared_ptr<Texture> drawn(int width, int height, Paint paint, const std::string& name) {
  auto texture = std::make_shared<Texture>(width, height);
  auto& pixels = texture->pixels();
  const auto byte = [](float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
  };
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      const float x = (static_cast<float>(column) + 0.5f) / static_cast<float>(width);
      // Samples are taken at pixel centres, and row 0 is the top of the picture while y points up:
      // in a 64 pixel high image, row 0 gives y of about 0.992.
      const float y = 1 - (static_cast<float>(row) + 0.5f) / static_cast<float>(height);
      const Color c = paint(x, y);
      // Four bytes per pixel, row after row; the cast makes the product use std::size_t rather
      // than int.
      const std::size_t i = 4 * (static_cast<std::size_t>(row) * width + column);
      pixels[i] = byte(c.r);
      pixels[i + 1] = byte(c.g);
      pixels[i + 2] = byte(c.b);
      pixels[i + 3] = byte(c.a);
    }
  }
  texture->name = name;
  texture->markChanged();
  return texture;
}

Color mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

// The advertised game's poster: a sunny sky over green hills and an ochre trail.
Color poster(float x, float y) {
  const float farHill = 0.45f + 0.08f * std::sin(x * 9.0f + 1.0f);
  const float nearHill = 0.3f + 0.1f * std::sin(x * 5.0f + 2.5f);
  // The trail's edge is 0.12 high at x 0.55, so there y 0.1 is trail and y 0.2 is grass. The bands
  // are tested from near to far, so the near hill covers the far one.
  const float trail = 0.12f + 0.35f * std::abs(x - 0.55f) * (0.3f - y);
  if (y < nearHill) return y < trail ? Color{0.61f, 0.48f, 0.33f, 1} : Color{0.37f, 0.5f, 0.23f, 1};
  if (y < farHill) return {0.48f, 0.6f, 0.27f, 1};
  // Doubling the horizontal distance keeps the sun round on the 256 by 128 image, which is twice
  // as wide as high.
  const float sun = std::hypot((x - 0.78f) * 2.0f, y - 0.78f);
  if (sun < 0.08f) return {1, 0.95f, 0.84f, 1};
  // The blend runs from 0 at the far ridge to 1 at the top edge, so the sky is palest just above
  // the hills.
  return mix({0.75f, 0.85f, 0.93f, 1}, {0.25f, 0.5f, 0.81f, 1}, (y - farHill) / (1 - farHill));
}

// The game's icon: a tyre on an orange tile.
Color icon(float x, float y) {
  const float r = std::hypot(x - 0.5f, y - 0.5f);
  // The inner circle has to be tested first, as its points also lie within the larger one.
  if (r < 0.12f) return {0.72f, 0.72f, 0.74f, 1};
  if (r < 0.36f) return {0.12f, 0.12f, 0.12f, 1};
  return {0.95f, 0.6f, 0.1f, 1};
}

// The advertised game, as the settings "ads.admob.native.*" describe it.
std::shared_ptr<UnifiedNativeAd> makeAd() {
  auto ad = std::make_shared<UnifiedNativeAd>();
  ad->headline = Settings::get("ads.admob.native.headline", "Mountain Cargo Trucks");
  ad->callToAction = Settings::get("ads.admob.native.callToAction", "INSTALL");
  ad->store = Settings::get("ads.admob.native.store", "Google Play");
  const float stars = Settings::getFloat("ads.admob.native.stars", 4.5f);
  // A zero, negative or non-finite setting leaves the ad's starRating untouched.
  if (std::isfinite(stars) && stars > 0) ad->starRating = stars;
  ad->icon = drawn(64, 64, icon, "native icon");
  const int images = Settings::getInt("ads.admob.native.images", 1);
  // Zero or a negative count gives no images, and more than four are cut to four.
  for (int i = 0; i < images && i < 4; ++i)
    ad->images.push_back(drawn(256, 128, poster, "native image"));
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
        // The ad is painted only when someone listens for it, and each filled load makes a new
        // one.
        if (filled && s->listeners.loaded)
          s->listeners.loaded(makeAd());
        else if (!filled && s->listeners.failedToLoad)
          s->listeners.failedToLoad({error, "AdMob native ad failed to load: " + error});
      });
}

}  // namespace engine::AdMob
