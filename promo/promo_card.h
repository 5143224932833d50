#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/json.h"
#include "engine/texture.h"
#include "engine/ui.h"
#include "promo/button_slot.h"

// What the more-apps card and the native-ads card share: a descriptor of the maker's games
// downloaded from `configFileUrl`, cached with one picture per game, refreshed when the server
// publishes a higher version, and one game shown with a store link.
//
// `Card` is the concrete card. It gives `kLogPrefix` and `Utils` (its cache file names), and
// each card type gets its own records and its own once-per-run flag.
template <class Card>
class PromoCard : public engine::Component {
 public:
  struct AppItem {
    std::string AppTitle;
    std::string IconUrl;
    std::string Id;
    void Print() const;
  };
  struct CrossPromoDescriptor {
    std::int32_t AppsCount = 0;
    std::int32_t Version = 0;
    std::vector<AppItem> Items;
    void Print() const;
  };
  // The game on the card: its picture and what its play button does.
  struct ItemContainer {
    std::shared_ptr<engine::Sprite> sprite;
    std::function<void()> action;
  };

  bool logOn = false;
  std::string configFileUrl;
  engine::Ref<engine::Image> PromoImage;
  engine::Ref<engine::Button> PlayBtn;
  std::optional<CrossPromoDescriptor> _currentDesc;
  // Survives scene loads: once a cache exists the server is asked at most once per run.
  static inline bool _updatesChecked = false;
  std::int32_t randomNumberofApps = 0;
  std::string id;
  ItemContainer shownItem;

  void onStart() override;

  std::optional<CrossPromoDescriptor> parseResponse(const std::string& json) const;
  static AppItem parseItem(const engine::Json& node);
  void loadConfig();
  void checkForUpdates();
  engine::Task DownloadJsonDescriptor();
  engine::Task updateUI(bool forceReplace);
  engine::Task downloadImage(int index);
  std::function<void()> getBtnAction(const std::string& id) const;

 protected:
  // Accepts a downloaded descriptor when its version is higher than the one in use.
  engine::Task acceptDescriptor(std::string responseJson);

  // What the concrete card adds at start, after a picture download and once a game is chosen
  // (nothing chosen: the list is empty).
  virtual void prepareCard() {}
  virtual void pictureDownloaded(bool /*succeeded*/) {}
  virtual void cardFilled(const AppItem* /*chosen*/, bool /*pictureShown*/) {}

  void info(const std::string& text) const;
  static void error(const std::string& text);

 private:
  void fillCard();
  void printDescriptor() const;
  ButtonSlot playSlot_;
};
