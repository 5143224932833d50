/*
 * Builds the promotion cards as object trees and stores pointers to their parts in the fields of a
 * handler component, which works on them afterwards. The more-apps and native cards each make
 * their own handler. The video promotion has one handler in three places: addLoadingPromotion
 * creates and returns it, so it runs first, and the home and full-screen builders fill in further
 * fields of the same object. Addresses and names are read from the settings while building.
 */
#include "content/promo_widgets.h"

#include "content/house_promotion.h"
#include "content/hud/hud_text.h"
#include "content/ui_kit.h"
#include "engine/settings.h"

namespace content {

namespace {

using engine::Color;
using engine::SceneObject;

// Logging is off unless the setting holds a non-zero integer. Each handler takes the answer once,
// when its widget is built.
bool promoLogOn() {
  return engine::Settings::getInt("promo.logOn", 0) != 0;
}

// Returns the component, so a caller that needs to put a video player on the same object reaches
// it through object().
engine::RawImage& rawImage(SceneObject& parent, const std::string& name, engine::Vec2 position,
                           engine::Vec2 size) {
  SceneObject& object = parent.createChild(name);
  rect(object, position, size);
  return object.addComponent<engine::RawImage>();
}

// The listener holds the handler through a Ref that is tested at every press, so a button that
// outlives its handler does nothing. The action is copied into the listener.
template <class Action>
void onPress(engine::Button& button, VideoCrossPromotionHandler& handler, Action action) {
  button.addListener([target = engine::Ref<VideoCrossPromotionHandler>(handler), action] {
    if (target) action(*target);
  });
}

// The card's balance ("200Xp") on a chip of its own in the header row, hidden with the card.
engine::TextLabel& balanceChip(SceneObject& panel, engine::Vec2 position) {
  SceneObject& chip = box(panel, "Balance", position, {112, 32}, theme::kRaised, 16);
  // Across the chip's 112 units the coin takes -49..-27 and the number -26..54, so a wider coin
  // would run into the digits.
  icon(chip, "Coin", Icon::Coin, {-38, 0}, {22, 22});
  return label(chip, "Coins", "", {14, 0}, {80, 28}, theme::kSmallSize, theme::kGold);
}

}  // namespace

// The handler sits on the outer object and the visible panel is its child, so the panel can be
// switched off without deactivating the object that carries the handler.
SelfCrossPromotionHandler& addMoreAppsCard(SceneObject& parent, engine::Vec2 position) {
  SceneObject& card = parent.createChild("MoreApps");
  rect(card, position, {300, 260});
  auto& handler = card.addComponent<SelfCrossPromotionHandler>();
  handler.logOn = promoLogOn();
  handler.configFileUrl = engine::Settings::get("promo.selfCrossPromoUrl");
  // The qualifier is needed: the new variable is already in scope in its own initializer and would
  // hide the function of the same name.
  SceneObject& panel = content::panel(card, "AdsCrossPro", {0, 0}, {300, 260});
  localize(label(panel, "Header", "MORE GAMES", {-56, 104}, {168, 30}, theme::kBodySize),
           "menu.moreGames");
  // The chip spans 28..140 and the header -140..28, so the two meet at 28 and neither can widen
  // inwards without an overlap.
  handler.Coins = &balanceChip(panel, {84, 104});
  handler.AdsCrossPro = &panel;
  handler.PromoImage = &image(panel, "PromoImage", {0, 18}, {270, 120}, Color::white());
  handler.Description = &label(panel, "Description", "", {0, -64}, {280, 30}, 22);
  handler.PlayBtn = &localize(button(panel, "PlayBtn", "PLAY", {0, -104}, {150, 36}), "menu.play");
  return handler;
}

NativeAdsHandler& addNativeAdsCard(SceneObject& parent, engine::Vec2 position) {
  SceneObject& holder = parent.createChild("NativeAds");
  rect(holder, position, {260, 220});
  auto& handler = holder.addComponent<NativeAdsHandler>();
  handler.logOn = promoLogOn();
  handler.configFileUrl = engine::Settings::get("promo.nativeAdsUrl");
  // Shown once a game and its picture have filled it: never an empty frame with a button.
  SceneObject& card = content::panel(holder, "Card", {0, 0}, {260, 220}, false);
  handler.Card = &card;
  // Left-aligned from the card's corner, with room for the longest language's word.
  engine::TextLabel& badge =
      localize(label(card, "AdBadge", "Ad", {-55, 90}, {140, 28}, theme::kBodySize, theme::kGold),
               "promo.ad");
  // The badge is 140 wide and centred at -55, so its text starts at -125, 5 in from the card's
  // left edge at -130.
  badge.align = engine::TextAlign::Left;
  handler.PromoImage = &image(card, "PromoImage", {0, 15}, {230, 130}, Color::white());
  handler.PlayBtn =
      &localize(button(card, "PlayBtn", "INSTALL", {0, -80}, {200, 44}), "promo.install");
  return handler;
}

// The handler goes on a child of the loading manager's own object, not of its window, so it exists
// even for a manager that has no window.
VideoCrossPromotionHandler& addLoadingPromotion(LoadingManager& loading) {
  SceneObject& holder = loading.object().createChild("VideoCrossPromotion");
  auto& handler = holder.addComponent<VideoCrossPromotionHandler>();
  handler.logOn = promoLogOn();
  handler.configFileUrl = engine::Settings::get("promo.videoCrossPromoUrl");
  handler.AccountURL =
      engine::Settings::get("promo.accountUrl", "market://search?q=pub:Brindle%20Games");
  handler.HouseName = engine::Settings::get("promo.houseName", "Brindle Games");
  handler.HouseShortName = engine::Settings::get("promo.houseShortName", "Brindle");
  handler.PellowIcon = housePromotionIcon();
  handler.PellowVideo = housePromotionClip();
  // This assigns the hook rather than adding to it, so a second promotion on the same manager
  // would take the first one's place.
  loading.onLoadStarted = [video = engine::Ref<VideoCrossPromotionHandler>(handler)] {
    if (video) video->PlayLoadingCrossPromotion();
  };
  // Without a window the handler is still returned, configured and hooked, so a home panel can be
  // attached to it; its loading widget fields are left as constructed.
  if (!loading.LoadingWindow) return handler;

  SceneObject& area =
      content::panel(*loading.LoadingWindow, "LoadingPromotion", {0, 60}, {900, 150});
  // From left to right the 900-wide area holds the picture at -440..-200, the icon at -178..-82,
  // both titles at -60..260 and the button at 260..440.
  engine::RawImage& picture = rawImage(area, "LoadingVideoImage", {-320, 0}, {240, 135});
  auto& player = picture.object().addComponent<engine::VideoPlayer>();
  // The picture shows the player's target texture, which is what brings the video onto the window.
  picture.texture = player.targetTexture();
  handler.LoadingPromoVideoPlayer = &player;
  handler.LoadingVideoImage = &picture;
  handler.IconImage = &rawImage(area, "IconImage", {-130, 0}, {96, 96});
  handler.LoadingGameNameText = &label(area, "LoadingGameNameText", "", {100, 30}, {320, 44}, 30);
  handler.AccountNameText = &label(area, "AccountNameText", "", {100, -15}, {320, 34}, 22);
  handler.LoadingPlayButton =
      &localize(button(area, "LoadingPlayButton", "INSTALL", {350, 0}, {180, 50}), "promo.install");
  return handler;
}

// The handler has a single set of home fields, so a second home panel on it would take them over
// from the first.
void addHomePromotion(SceneObject& parent, VideoCrossPromotionHandler& handler,
                      engine::Vec2 position) {
  SceneObject& panel = content::panel(parent, "HomePromotion", position, {320, 240});
  engine::RawImage& picture = rawImage(panel, "PromoVideoImage", {0, 40}, {280, 144});
  auto& player = picture.object().addComponent<engine::VideoPlayer>();
  picture.texture = player.targetTexture();
  handler.CrossPromoVideoPlayer = &player;
  handler.PromoVideoImage = &picture;
  handler.HomeAdGameNameText = &label(panel, "HomeAdGameNameText", "", {0, -55}, {300, 30}, 24);
  handler.HomePlayButton =
      &localize(button(panel, "HomePlayButton", "PLAY", {-70, -95}, {120, 36}), "menu.play");
  engine::Button& watch =
      localize(button(panel, "WatchButton", "WATCH", {70, -95}, {120, 36}, theme::Tone::Neutral),
               "promo.watch");
  // The action runs at the press, not here, so the full-screen panel may be added after this one,
  // as the demo scene does.
  onPress(watch, handler, [](VideoCrossPromotionHandler& h) { h.PlayFullScreenPromoVideo(); });
}

void addFullScreenPromotion(SceneObject& parent, VideoCrossPromotionHandler& handler) {
  SceneObject& panel = parent.createChild("FullScreenPromotion");
  stretch(panel);
  auto& surface = panel.addComponent<engine::RawImage>();
  panel.addComponent<engine::Button>();
  auto& player = panel.addComponent<engine::VideoPlayer>();
  // Nothing starts this player from its prepared event: it runs once its panel is up.
  player.setPlaysWhenPrepared(true);
  panel.setActive(false);
  handler.FullScreenVideoPromoImage = &surface;
  handler.FullScreenPromoPlayer = &player;
  engine::Button& skip =
      localize(button(panel, "SkipButton", "SKIP", {520, 300}, {160, 56}, theme::Tone::Neutral),
               "promo.skip");
  // Skip and close are hidden on their own as well as with the panel, so showing the panel reveals
  // neither. Their boxes overlap, 440..600 against 548..604 across, and would cover each other if
  // shown together.
  skip.object().setActive(false);
  onPress(skip, handler, [](VideoCrossPromotionHandler& h) { h.StopFullScreenVideoPromo(); });
  engine::Button& close =
      iconButton(panel, "CloseButton", Icon::Close, {576, 296}, {56, 56}, theme::Tone::Neutral);
  close.object().setActive(false);
  onPress(close, handler, [](VideoCrossPromotionHandler& h) { h.CloseFullScreenAd(); });
  handler.FullScreenPromoSkipButton = &skip;
  handler.FullScreenAdCloseButton = &close;
}

}  // namespace content
