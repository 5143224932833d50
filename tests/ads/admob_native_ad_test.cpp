/*
 * Assembles a small billboard from real renderers and labels, hands it to the native ad component
 * and checks what the component writes onto it. The star test calls SetStars directly, while the
 * others run the world for a simulated second so that an AdMob ad loads or fails, then read
 * labels, textures and debug lines. The world has to exist before build is called, because the
 * objects are created in its scene, and the pointers in Billboard are good only while that world
 * lives.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ads/admob_native_ad.h"
#include "engine/scenes.h"
#include "tests/ads/ad_world.h"

namespace {

// The three colours differ, so a comparison tells a star that was lit or dimmed from one whose
// material was never touched.
constexpr engine::Color kLit{1, 0.8f, 0.1f, 1};
constexpr engine::Color kUnlit{0.3f, 0.3f, 0.3f, 1};
constexpr engine::Color kAuthored{0, 0, 1, 1};

// A billboard with five stars, an icon and one image object, each with its own material.
struct Billboard {
  AdmobNativeAd* ad = nullptr;
  std::vector<engine::MeshRenderer*> stars;
  engine::MeshRenderer* icon = nullptr;
  engine::MeshRenderer* image = nullptr;
};

engine::MeshRenderer& renderer(engine::SceneObject& parent, const std::string& name) {
  auto& r = parent.createChild(name).addComponent<engine::MeshRenderer>();
  r.mesh = engine::Mesh::box();
  // Stars sharing one material would all take the last colour written, and the per-star checks
  // would mean nothing.
  r.material = engine::Material::create(name, kAuthored);
  return r;
}

// Fills in the component's fields before a frame runs. The references kept in Billboard point at
// the same renderers the component holds, so tests see its changes directly.
Billboard build(engine::SceneObject& root, bool debug) {
  Billboard b;
  auto& ad = root.addComponent<AdmobNativeAd>();
  ad.isDebug = debug;
  ad.StarActiveColor = kLit;
  ad.StarInactiveColor = kUnlit;
  for (int i = 0; i < 5; ++i) {
    b.stars.push_back(&renderer(root, "Star" + std::to_string(i)));
    ad.Stars.push_back(b.stars.back());
  }
  b.icon = &renderer(root, "Icon");
  ad.IconRenderer = b.icon;
  b.image = &renderer(root, "Image");
  ad.ArrayTexture = {engine::Ref<engine::SceneObject>(b.image->object())};
  ad.Title = root.createChild("Title").addComponent<engine::TextLabel>();
  ad.ButtonTitle = root.createChild("Button").addComponent<engine::TextLabel>();
  ad.Store = root.createChild("Store").addComponent<engine::TextLabel>();
  b.ad = &ad;
  return b;
}

struct StarCase {
  double rating;
  int lit;  // -1: every star switched off
};

// A started point counts as a whole star: 0.5 lights index 0, 4.5 lights indexes 0 to 4, and 7
// stops at the five stars there are. Zero, negative and NaN ratings count as no rating.
TEST(NativeAdStars, LightOneStarPerStartedPointOfTheRating) {
  const StarCase cases[] = {{0, -1},  {-2, -1}, {std::numeric_limits<double>::quiet_NaN(), -1},
                            {0.5, 1}, {3.0, 3}, {4, 4},
                            {4.5, 5}, {5.0, 5}, {7, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rating);
    TestWorld world;
    // A new billboard for each case, since a star switched off by one rating would otherwise carry
    // over into the next.
    Billboard b = build(world.startWithObject("Billboard"), true);
    b.ad->SetStars(c.rating);
    for (int i = 0; i < 5; ++i) {
      if (c.lit < 0) {
        EXPECT_FALSE(b.stars[i]->object().activeSelf());
        EXPECT_EQ(b.stars[i]->material->color, kAuthored);
      } else {
        EXPECT_EQ(b.stars[i]->material->color, i < c.lit ? kLit : kUnlit) << "star " << i;
      }
    }
  }
}

TEST(NativeAd, ALoadedAdFillsTheBillboard) {
  AdWorld::Options options;
  options.settings = {{"ads.admob.native.headline", "Rally Heroes"},
                      {"ads.admob.native.stars", "3"}};
  AdWorld ads(options);
  Billboard b = build(engine::Scenes::createObject("Billboard"), true);
  ads.run(1.0);
  ASSERT_TRUE(b.ad->unifiedNativeAdLoaded);
  EXPECT_EQ(b.ad->Title->text, "Rally Heroes");
  EXPECT_EQ(b.ad->ButtonTitle->text, "INSTALL");
  EXPECT_EQ(b.ad->Store->text, "Google Play");
  // With a rating of 3, index 2 is the last lit star and index 3 the first unlit one, so these two
  // pin the boundary.
  EXPECT_EQ(b.stars[2]->material->color, kLit);
  EXPECT_EQ(b.stars[3]->material->color, kUnlit);
  const auto icon = b.ad->nativeAd->icon;
  EXPECT_EQ(b.icon->material->texture(AdmobNativeAd::kMainSlot), icon);
  EXPECT_EQ(b.icon->material->texture(AdmobNativeAd::kEmissionSlot), icon);
  ASSERT_EQ(b.ad->LTextureImages.size(), 1u);
  EXPECT_EQ(b.image->material->texture(AdmobNativeAd::kEmissionSlot), b.ad->LTextureImages[0]);
  // The object that shows the image must also be registered with the ad, and it must be that very
  // object.
  ASSERT_EQ(b.ad->nativeAd->imageObjects().size(), 1u);
  EXPECT_EQ(b.ad->nativeAd->imageObjects()[0].get(), &b.image->object());
}

TEST(NativeAd, AnAdWithoutImagesOrRatingLeavesThoseAsAuthored) {
  AdWorld::Options options;
  options.settings = {{"ads.admob.native.images", "0"}, {"ads.admob.native.stars", "0"}};
  AdWorld ads(options);
  Billboard b = build(engine::Scenes::createObject("Billboard"), true);
  ads.run(1.0);
  ASSERT_TRUE(b.ad->unifiedNativeAdLoaded);
  // The material was created without a texture, so null here means nothing was written to the
  // slot.
  EXPECT_EQ(b.image->material->texture(AdmobNativeAd::kMainSlot), nullptr);
  EXPECT_FALSE(b.stars[0]->object().activeSelf());
}

TEST(NativeAd, AFailureIsLoggedOnlyInDebug) {
  for (bool debug : {true, false}) {
    AdWorld::Options options;
    options.settings = {{"ads.admob.native.fill", "0"}, {"ads.admob.native.error", "No fill"}};
    AdWorld ads(options);
    Billboard b = build(engine::Scenes::createObject("Billboard"), debug);
    ads.run(1.0);
    EXPECT_FALSE(b.ad->unifiedNativeAdLoaded);
    const auto lines = ads.debugLines();
    // The failure text appears exactly once with debug on and not at all with it off; the title
    // stays empty either way.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Native ad failed to load: No fill"),
              debug ? 1 : 0);
    EXPECT_EQ(b.ad->Title->text, "");
  }
}

}  // namespace
