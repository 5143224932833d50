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
#include "engine/video.h"
#include "engine/web.h"
#include "promo/button_slot.h"
#include "promo/video_cross_promo_utils.h"

// The video promotion of the maker's other games: keeps a downloaded descriptor with one video,
// icon and promo picture per game in the data folder (the download side), and plays them on the
// menu's home panel, on the loading window and full screen (the players). Without a descriptor
// or a cached video, the house promotion of the maker itself takes their place.
class VideoCrossPromotionHandler : public engine::Component {
 public:
  using ImageType = Brindle::SelfCrossPromo::VideoCrossPromoUtils::ImageType;

  struct AppItem {
    std::string AppTitle;
    std::string VideoURL;
    std::string IconURL;
    std::string LoadingImageURL;  // "-": the game has no promo picture
    std::string Id;
    std::string AccountName;
    std::string IsFullScreen;  // "Yes" or "No"; absent reads as "", which is neither
    std::string IsLoading;
  };
  struct VideoCrossPromoDescriptor {
    std::int32_t AppsCount = 0;
    std::int32_t Version = 0;
    std::vector<AppItem> Items;
  };

  bool logOn = false;
  // Empty switches the download side off.
  std::string configFileUrl;
  engine::Ref<engine::VideoPlayer> CrossPromoVideoPlayer;
  engine::Ref<engine::VideoPlayer> LoadingPromoVideoPlayer;
  engine::Ref<engine::VideoPlayer> FullScreenPromoPlayer;
  engine::Ref<engine::RawImage> PromoVideoImage;
  engine::Ref<engine::RawImage> LoadingVideoImage;
  // Its object is the full-screen panel and carries the surface's button.
  engine::Ref<engine::RawImage> FullScreenVideoPromoImage;
  engine::Ref<engine::RawImage> IconImage;
  engine::Ref<engine::TextLabel> AccountNameText;
  engine::Ref<engine::TextLabel> HomeAdGameNameText;
  engine::Ref<engine::TextLabel> LoadingGameNameText;
  engine::Ref<engine::Button> HomePlayButton;
  engine::Ref<engine::Button> LoadingPlayButton;
  float TimeToShowSkip = 5.0f;
  engine::Ref<engine::Button> FullScreenPromoSkipButton;
  engine::Ref<engine::Button> FullScreenAdCloseButton;
  std::string AccountURL;
  std::shared_ptr<engine::Texture> PellowIcon;
  std::shared_ptr<engine::VideoClip> PellowVideo;
  // The house promotion's two display texts: the maker's name and its short account name.
  std::string HouseName;
  std::string HouseShortName;
  std::optional<VideoCrossPromoDescriptor> _currentDesc;
  // Survives scene loads: the server is asked at most once per run.
  static inline bool _updatesChecked = false;
  std::int32_t randomNumberofApps = 0;
  std::string id;
  bool isSkipEnable = false;
  bool isFullScreenPlaying = false;
  std::shared_ptr<engine::Texture> FullScreenTexture;

  void onStart() override;
  void onFrame() override;

  // Players.
  void UpdateHomeCrossPromotion();
  void PlayLoadingCrossPromotion();
  void StopLoadingCrossPromotion();
  void PlayFullScreenPromoVideo();
  void StopFullScreenVideoPromo();
  void CloseFullScreenAd();
  std::function<void()> getBtnAction(const std::string& id) const;
  std::function<void()> AccountLink() const;
  void HomePlayerPrepared(engine::VideoPlayer& player);
  void LoadingVideoPlayerPrepared(engine::VideoPlayer& player);
  void HomeVideoPlayerCompleted(engine::VideoPlayer& player);
  void LoadingVideoPlayerCompleted(engine::VideoPlayer& player);

  // Download side.
  static std::optional<VideoCrossPromoDescriptor> parseResponse(const std::string& json);
  static AppItem parseItem(const engine::Json& node);
  void loadConfig();
  void checkForUpdates();
  engine::Task DownloadJsonDescriptor();
  void updateMoreAppsPage(const std::string& responseJson);
  engine::Task DownloadVideos(bool isForceReplace);
  engine::Task DownloadImages(bool isForceReplace);
  engine::Task DownloadVideo(int index);
  engine::Task DownloadIcons(int index);
  engine::Task DownloadPromos(int index);

 private:
  void startCache();
  void subscribePlayers();
  void info(const std::string& text) const;
  std::optional<int> chooseEntry(const std::function<bool(const AppItem&)>& qualifies,
                                 bool needsVideo) const;
  void showHouseOnHome();
  void showHouseOnLoading();
  bool showEntryOnLoading(int index);
  void completeFullScreen();
  engine::Task downloadFile(std::string url, std::string path, engine::DownloadKind kind);

  ButtonSlot homeSlot_;
  ButtonSlot loadingSlot_;
  ButtonSlot surfaceSlot_;
  bool fullScreenEnded_ = false;
  bool homeShowsHouse_ = false;
};
