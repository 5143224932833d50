/*
 * Builds the ad cover and the banner once as trees of UI objects and afterwards changes just their
 * texts, colours, poses and active states. The constructor keeps Refs to the parts that vary.
 * show() works everything out from the times in the AdOnScreen it is given and keeps no clock, so
 * it has to be called again as those times change. The banner is handled apart from the cover.
 */
#include "platform/sim/ad_cover.h"

#include <algorithm>
#include <cmath>

#include "platform/sim/ad_creative.h"
#include "platform/sim/fill_parent.h"

namespace engine::sim {

namespace {
constexpr Color kBackdrop{0.04f, 0.05f, 0.07f, 1};
constexpr Color kPlate{0.12f, 0.15f, 0.18f, 0.92f};
constexpr Color kMark{1, 0.78f, 0.23f, 1};
constexpr Color kAction{0.25f, 0.66f, 0.3f, 1};
constexpr Color kSecondary{0.79f, 0.82f, 0.85f, 1};
// Twice the poster texture's 480 by 270 each way, so the picture keeps its shape.
constexpr Vec2 kCreative{960, 540};
constexpr float kTruckSeconds = 4;  // one crossing of the poster
// The truck stays on the poster: it rides between these points across it (0 to 1) and fades in
// and out at its ends.
constexpr float kTruckFrom = 0.12f;
constexpr float kTruckTo = 0.88f;
constexpr float kTruckFade = 0.1f;  // of a lap
// Our own offroad game, the one the stand-in ads promote.
constexpr const char* kHouseGame = "Ridgeback Trails";

// Both anchors get the same point, and position is an offset from that point of the parent: {0.5,
// 0.5} is its centre, {1, 1} a corner.
UiRect& place(SceneObject& object, Vec2 anchor, Vec2 position, Vec2 size) {
  auto& rect = object.addComponent<UiRect>();
  rect.anchorMin = rect.anchorMax = anchor;
  rect.anchoredPosition = position;
  rect.size = size;
  return rect;
}

// Returns the image, so callers can add an outline or hang children on its object.
Image& plate(SceneObject& parent, const std::string& name, Vec2 position, Vec2 size, Color color,
             float radius) {
  SceneObject& object = parent.createChild(name);
  place(object, {0.5f, 0.5f}, position, size);
  auto& image = object.addComponent<Image>();
  image.color = color;
  image.style.cornerRadius = radius;
  return image;
}

TextLabel& text(SceneObject& parent, const std::string& name, const std::string& words,
                Vec2 position, Vec2 size, float fontSize, Color color = Color::white()) {
  SceneObject& object = parent.createChild(name);
  place(object, {0.5f, 0.5f}, position, size);
  auto& label = object.addComponent<TextLabel>();
  label.text = words;
  label.fontSize = fontSize;
  label.color = color;
  return label;
}

RawImage& picture(SceneObject& parent, const std::string& name, Vec2 position, Vec2 size,
                  std::shared_ptr<Texture> texture) {
  SceneObject& object = parent.createChild(name);
  place(object, {0.5f, 0.5f}, position, size);
  auto& raw = object.addComponent<RawImage>();
  raw.texture = std::move(texture);
  return raw;
}

// The little "Ad" mark every ad carries.
void mark(SceneObject& parent, Vec2 position) {
  Image& chip = plate(parent, "AdMark", position, {56, 32}, kMark, 8);
  text(chip.object(), "Text", "Ad", {0, 0}, {56, 32}, 20, {0.1f, 0.1f, 0.1f, 1});
}

// A gold coin: a deeper rim and a struck inner ring, so the payout reads as money at a glance.
void coin(SceneObject& parent, Vec2 position) {
  constexpr Color kRim{0.8f, 0.52f, 0.08f, 1};
  // A radius of half the size makes a disc: 15 for 30 here, 9 for 18 in the ring. The ring's fill
  // is clear, so just its outline shows.
  Image& face = plate(parent, "Coin", position, {30, 30}, kMark, 15);
  face.style.outlineWidth = 2.5f;
  face.style.outlineColor = kRim;
  Image& ring = plate(face.object(), "Ring", {0, 0}, {18, 18}, Color::clear(), 9);
  ring.style.outlineWidth = 2;
  ring.style.outlineColor = kRim;
}

// A cross of two turned bars: the close button's face.
void cross(SceneObject& button) {
  for (float angle : {45.0f, -45.0f}) {
    Image& bar = plate(button, "Bar", {0, 0}, {28, 5}, Color::white(), 2.5f);
    // The bars lie over the button's face and mustn't take the pointer from it.
    bar.raycastTarget = false;
    bar.object().transform().setLocalEulerAngles({0, 0, angle});
  }
}
}  // namespace

// Neither part is switched off here; show(nullptr) and showBanner with false hide them.
AdCover::AdCover(SceneObject& root, std::function<void()> close) {
  buildCover(root, std::move(close));
  buildBanner(root);
}

void AdCover::buildCover(SceneObject& root, std::function<void()> close) {
  SceneObject& cover = root.createChild("Cover");
  fillParent(cover);
  cover.addComponent<Image>().color = kBackdrop;
  cover_ = cover;
  // Raised by 24, the poster reaches down to 24 - 270 = -246, which leaves room for the title at
  // -282 and the reward line at -326.
  RawImage& poster = picture(cover, "Creative", {0, 24}, kCreative, adPoster());
  SceneObject& creative = poster.object();
  // A child of the poster, so the positions show() gives it count from the poster's centre.
  truck_ = picture(creative, "Truck", {0, 0}, {192, 108}, adTruck()).object();
  // From the centre this is -480 + 44 = -436 across and 270 - 32 = 238 up, near the poster's upper
  // left corner.
  mark(creative, {-kCreative.x / 2 + 44, kCreative.y / 2 - 32});
  Image& strip =
      plate(creative, "Headline", {0, -kCreative.y / 2 + 48}, {kCreative.x, 96}, kPlate, 0);
  text(strip.object(), "Game", kHouseGame, {-170, 14}, {560, 40}, 30);
  text(strip.object(), "Pitch", "Free to play  -  50 tracks, 8 trucks", {-170, -22}, {560, 28}, 20,
       kSecondary);
  Image& install = plate(strip.object(), "Install", {340, 0}, {200, 60}, kAction, 12);
  text(install.object(), "Text", "INSTALL", {0, 0}, {200, 60}, 26);
  title_ = text(cover, "Title", "", {0, -282}, {960, 28}, 16, kSecondary);
  Image& reward = plate(cover, "Reward", {0, -326}, {560, 48}, kPlate, 24);
  reward_ = reward.object();
  coin(reward.object(), {-248, 0});
  pays_ = text(reward.object(), "Pays", "", {16, 0}, {500, 40}, 22);
  // Anchored to the screen's corner and not to the poster, so the countdown and close button stay
  // there on any screen shape.
  SceneObject& corner = cover.createChild("Corner");
  place(corner, {1, 1}, {-132, -48}, {248, 56});
  Image& count = plate(corner, "Countdown", {-36, 0}, {168, 44}, kPlate, 22);
  countdown_ = text(count.object(), "Text", "", {0, 0}, {168, 40}, 20);
  Image& closeFace = plate(corner, "CloseButton", {92, 0}, {56, 56}, kPlate, 28);
  closeFace.object().addComponent<Button>().addListener(std::move(close));
  cross(closeFace.object());
  close_ = closeFace.object();
}

void AdCover::buildBanner(SceneObject& root) {
  SceneObject& banner = root.createChild("Banner");
  // No anchor is chosen yet; showBanner sets it.
  banner.addComponent<UiRect>().size = {640, 96};
  auto& face = banner.addComponent<Image>();
  face.color = kPlate;
  face.style.cornerRadius = 12;
  banner_ = banner;
  mark(banner, {-280, 20});
  text(banner, "Text", kHouseGame, {-40, 16}, {380, 32}, 20);
  text(banner, "Pitch", "Free offroad racing", {-40, -18}, {380, 28}, 18, kSecondary);
  Image& install = plate(banner, "Install", {236, 0}, {144, 56}, kAction, 12);
  text(install.object(), "Text", "INSTALL", {0, 0}, {144, 56}, 20);
}

void AdCover::show(const AdOnScreen* ad) {
  // The Ref is empty once the UI tree is gone, and there is nothing to update then.
  if (!cover_) return;
  cover_->setActive(ad != nullptr);
  if (!ad) return;
  // The small print names the kind of ad only: which network serves it is no matter to players.
  title_->text = ad->rewarded ? "Rewarded video" : "Sponsored";
  // The truck rides the trail from left to right, over and over, nosing up and down with the
  // ground.
  const float lap = std::fmod(ad->secondsShown, kTruckSeconds) / kTruckSeconds;
  // At 5 seconds the lap is 0.25, which puts the truck at 0.12 + 0.25 * 0.76 = 0.31 of the width.
  const float across = kTruckFrom + lap * (kTruckTo - kTruckFrom);
  // Rises from 0 to 1 over the first tenth of a lap and falls again over the last, so the jump
  // back to the start isn't seen. Midway it is above 1, hence the min below.
  const float fade = std::min(lap, 1 - lap) / kTruckFade;
  truck_->component<RawImage>()->color.a = std::min(fade, 1.0f);
  // Turns a depth counted from the poster's top into a height above its centre: 0.5 gives 0 and
  // 0.75 gives -135.
  const auto ground = [](float u) { return kCreative.y * (0.5f - adTrailDepth(u)); };
  // Rise over run between two points 0.02 either side. The run is scaled to poster units like the
  // heights, so the arctangent is the angle seen on screen.
  const float slope = (ground(across + 0.02f) - ground(across - 0.02f)) / (0.04f * kCreative.x);
  truck_->transform().setLocalPosition({(across - 0.5f) * kCreative.x, ground(across) + 30, 0});
  truck_->transform().setLocalEulerAngles({0, 0, std::atan(slope) * kRadToDeg});
  const bool skippable = ad->secondsToSkip <= 0;
  close_->setActive(skippable);
  // A rewarded video counts down to its payout, yet its close button still follows the skip time,
  // so both can show together.
  const float waiting = ad->rewarded ? ad->secondsToEnd : ad->secondsToSkip;
  // Hides the plate behind the label as well as the text.
  countdown_->object().parent()->setActive(waiting > 0);
  // Rounded up, so 4.2 seconds reads 5 and the last second reads 1; at zero the plate is hidden.
  countdown_->text = std::string(ad->rewarded ? "Reward in " : "Close in ") +
                     std::to_string(static_cast<int>(std::ceil(waiting)));
  // A rewarded video with no payout text shows no reward line.
  reward_->setActive(ad->rewarded && !ad->pays.empty());
  pays_->text = "Watch to the end to earn " + ad->pays;
}

void AdCover::showBanner(bool visible, Vec2 anchor) {
  if (!banner_) return;
  auto* strip = banner_->component<UiRect>();
  // With pivot and anchor equal, the strip's own point meets the same point of the parent:
  // anchored at an edge, it lies inside that edge.
  strip->anchorMin = strip->anchorMax = strip->pivot = anchor;
  banner_->setActive(visible);
}

}  // namespace engine::sim
