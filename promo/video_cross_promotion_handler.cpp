// The players of the video promotion: home panel, loading window and full screen.

#include "promo/video_cross_promotion_handler.h"

#include "engine/device.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/random.h"
#include "promo/promo_links.h"

using Brindle::SelfCrossPromo::VideoCrossPromoUtils;

namespace {
// A widget not set in the scene is skipped, so callers need no test of their own.
template <class Widget>
void show(const engine::Ref<Widget>& widget, bool visible) {
  if (widget) widget->object().setActive(visible);
}

void setText(const engine::Ref<engine::TextLabel>& label, const std::string& text) {
  if (label) label->text = text;
}

// Tells that the file exists, not that it plays; a home video that fails is caught by the player's
// error listener.
bool isVideoCached(int index) {
  return engine::Files::exists(VideoCrossPromoUtils::GetVideoPath(index));
}
}  // namespace

// Listeners come first because playback starts from the prepared listener; a prepare that finished
// before they were added would leave the player idle.
void VideoCrossPromotionHandler::onStart() {
  subscribePlayers();
  startCache();
  UpdateHomeCrossPromotion();
}

// On the home and loading players the listeners form a loop: prepared starts playback, and the end
// stops the player and prepares it again. The full-screen player gets no prepared listener here,
// and its end is only noted.
void VideoCrossPromotionHandler::subscribePlayers() {
  // The players may outlive this component within a scene; their listeners check it is there.
  const engine::Ref<VideoCrossPromotionHandler> self(this);
  if (LoadingPromoVideoPlayer) {
    LoadingPromoVideoPlayer->addEndListener([self](engine::VideoPlayer& p) {
      if (self) self->LoadingVideoPlayerCompleted(p);
    });
    LoadingPromoVideoPlayer->addPreparedListener([self](engine::VideoPlayer& p) {
      if (self) self->LoadingVideoPlayerPrepared(p);
    });
  }
  if (CrossPromoVideoPlayer) {
    CrossPromoVideoPlayer->addEndListener([self](engine::VideoPlayer& p) {
      if (self) self->HomeVideoPlayerCompleted(p);
    });
    CrossPromoVideoPlayer->addPreparedListener([self](engine::VideoPlayer& p) {
      if (self) self->HomePlayerPrepared(p);
    });
    // A cached video that cannot be played: the panel must not go on naming and linking a game
    // it cannot show.
    CrossPromoVideoPlayer->addErrorListener([self](engine::VideoPlayer&, const std::string&) {
      // The flag test keeps a house clip that fails from being prepared again and again, each
      // failure causing the next.
      if (self && !self->homeShowsHouse_) self->showHouseOnHome();
    });
  }
  if (FullScreenPromoPlayer) {
    // The end (or a file that cannot be played) is noted here and handled by the frame step,
    // so the close button always comes, however short or broken the video.
    auto ended = [self](engine::VideoPlayer&) {
      // An end heard while no full-screen video is playing is dropped.
      if (self && self->isFullScreenPlaying) self->fullScreenEnded_ = true;
    };
    FullScreenPromoPlayer->addEndListener(ended);
    FullScreenPromoPlayer->addErrorListener(
        [ended](engine::VideoPlayer& p, const std::string&) { ended(p); });
  }
}

void VideoCrossPromotionHandler::HomePlayerPrepared(engine::VideoPlayer& player) {
  player.play();
}

void VideoCrossPromotionHandler::LoadingVideoPlayerPrepared(engine::VideoPlayer& player) {
  player.play();
}

void VideoCrossPromotionHandler::HomeVideoPlayerCompleted(engine::VideoPlayer& player) {
  player.stop();
  player.prepare();
}

void VideoCrossPromotionHandler::LoadingVideoPlayerCompleted(engine::VideoPlayer& player) {
  player.stop();
  player.prepare();
}

// Returns an index into Items, not into the candidates, because file names are built from it. If
// entries 1 and 4 qualify, candidates is {1, 4} and a draw of 1 gives entry 4. Nothing comes back
// without a descriptor or a qualifying entry.
std::optional<int> VideoCrossPromotionHandler::chooseEntry(
    const std::function<bool(const AppItem&)>& qualifies, bool needsVideo) const {
  if (!_currentDesc) return std::nullopt;
  std::vector<int> candidates;
  for (std::size_t i = 0; i < _currentDesc->Items.size(); ++i) {
    const int index = static_cast<int>(i);
    if (qualifies(_currentDesc->Items[i]) && (!needsVideo || isVideoCached(index)))
      candidates.push_back(index);
  }
  if (candidates.empty()) return std::nullopt;
  return candidates[static_cast<std::size_t>(
      engine::Random::range(0, static_cast<int>(candidates.size())))];
}

// Picks a game first and looks for its video afterwards, so a pick whose video is not cached yet
// shows the house panel and no other game is drawn. id and randomNumberofApps then still name the
// picked game.
void VideoCrossPromotionHandler::UpdateHomeCrossPromotion() {
  if (!_currentDesc) {
    showHouseOnHome();
    return;
  }
  const std::string& self = engine::Device::identifier();
  const auto chosen = chooseEntry(
      [&self](const AppItem& item) {
        // A flag that is neither Yes nor No counts as not set here, while the loading and
        // full-screen choices accept it, so such an entry can appear in all three places.
        return item.IsFullScreen != "Yes" && item.IsLoading != "Yes" && item.Id != self;
      },
      false);
  if (chosen) {
    const AppItem& item = _currentDesc->Items[static_cast<std::size_t>(*chosen)];
    randomNumberofApps = *chosen;
    id = item.Id;
  }
  if (chosen && isVideoCached(*chosen)) {
    setText(HomeAdGameNameText, _currentDesc->Items[static_cast<std::size_t>(*chosen)].AppTitle);
    homeSlot_.set(HomePlayButton.get(), getBtnAction(id));
    homeShowsHouse_ = false;
    if (CrossPromoVideoPlayer) {
      CrossPromoVideoPlayer->setFile(VideoCrossPromoUtils::GetVideoPath(*chosen));
      CrossPromoVideoPlayer->prepare();
    }
  } else {
    showHouseOnHome();
  }
  if (!_updatesChecked) checkForUpdates();
}

void VideoCrossPromotionHandler::showHouseOnHome() {
  // Set before the clip is prepared, so an error from the clip itself is not answered with another
  // fallback.
  homeShowsHouse_ = true;
  if (CrossPromoVideoPlayer && PellowVideo) {
    CrossPromoVideoPlayer->setClip(PellowVideo);
    CrossPromoVideoPlayer->prepare();
  }
  setText(HomeAdGameNameText, HouseName);
  homeSlot_.set(HomePlayButton.get(), AccountLink());
}

// Stops the home video, then tries one random game. The house panel follows when there is no
// descriptor, no game qualifies, or the chosen one has too few files on disk.
void VideoCrossPromotionHandler::PlayLoadingCrossPromotion() {
  if (CrossPromoVideoPlayer) CrossPromoVideoPlayer->stop();
  if (_currentDesc) {
    const std::string& self = engine::Device::identifier();
    const auto chosen = chooseEntry(
        [&self](const AppItem& item) { return item.IsLoading != "No" && item.Id != self; }, false);
    if (chosen) {
      // Must be set before showEntryOnLoading, which builds the play button's link from id.
      id = _currentDesc->Items[static_cast<std::size_t>(*chosen)].Id;
      if (showEntryOnLoading(*chosen)) return;
    }
  }
  showHouseOnLoading();
}

// Shows the entry's video if cached, otherwise its still picture, which needs both the icon and
// the promo file. The caller must have a descriptor loaded and pass an index within Items.
bool VideoCrossPromotionHandler::showEntryOnLoading(int index) {
  const AppItem& item = _currentDesc->Items[static_cast<std::size_t>(index)];
  std::shared_ptr<engine::Texture> icon;
  if (isVideoCached(index)) {
    engine::Log::info("video available");
    // The image may still hold a promo picture from an earlier call, so it is pointed back at the
    // player's output.
    if (LoadingVideoImage && LoadingPromoVideoPlayer)
      LoadingVideoImage->texture = LoadingPromoVideoPlayer->targetTexture();
    icon = VideoCrossPromoUtils::GetTexture(index, ImageType::Icon);
    if (LoadingPromoVideoPlayer) {
      LoadingPromoVideoPlayer->setFile(VideoCrossPromoUtils::GetVideoPath(index));
      LoadingPromoVideoPlayer->prepare();
      LoadingPromoVideoPlayer->setLooping(true);
    }
  } else if (engine::Files::exists(VideoCrossPromoUtils::GetImagesPath(index, ImageType::Icon)) &&
             engine::Files::exists(VideoCrossPromoUtils::GetImagesPath(index, ImageType::Promo))) {
    icon = VideoCrossPromoUtils::GetTexture(index, ImageType::Icon);
    if (LoadingVideoImage)
      LoadingVideoImage->texture = VideoCrossPromoUtils::GetTexture(index, ImageType::Promo);
  } else {
    // No widget has been touched yet, so the caller can put up the house panel instead.
    return false;
  }
  setText(LoadingGameNameText, item.AppTitle);
  if (IconImage) IconImage->texture = icon;
  setText(AccountNameText, item.AccountName);
  loadingSlot_.set(LoadingPlayButton.get(), getBtnAction(id));
  return true;
}

void VideoCrossPromotionHandler::showHouseOnLoading() {
  setText(LoadingGameNameText, HouseName);
  setText(AccountNameText, HouseShortName);
  if (IconImage) IconImage->texture = PellowIcon;
  loadingSlot_.set(LoadingPlayButton.get(), AccountLink());
  if (LoadingPromoVideoPlayer && PellowVideo) {
    LoadingPromoVideoPlayer->setClip(PellowVideo);
    LoadingPromoVideoPlayer->prepare();
    LoadingPromoVideoPlayer->setLooping(true);
  }
}

// Stops playback only; the texts, icon and button keep what was last shown.
void VideoCrossPromotionHandler::StopLoadingCrossPromotion() {
  if (LoadingPromoVideoPlayer) LoadingPromoVideoPlayer->stop();
}

// Opens the full-screen panel and starts preparing the video, then leaves the rest to onFrame. The
// player and image are tested before anything changes, so a refusal leaves the panel as it was.
void VideoCrossPromotionHandler::PlayFullScreenPromoVideo() {
  // Only games whose video is already here: a full-screen panel with nothing in it helps nobody.
  const auto chosen =
      chooseEntry([](const AppItem& item) { return item.IsFullScreen != "No"; }, true);
  if (!chosen || !FullScreenPromoPlayer || !FullScreenVideoPromoImage) {
    info("No cached full-screen promotion to show");
    return;
  }
  id = _currentDesc->Items[static_cast<std::size_t>(*chosen)].Id;
  engine::SceneObject& panel = FullScreenVideoPromoImage->object();
  surfaceSlot_.set(panel.component<engine::Button>(), getBtnAction(id));
  panel.setActive(true);
  // Both buttons start hidden: onFrame brings the skip button after a while, and the end of the
  // video brings the close button.
  show(FullScreenPromoSkipButton, false);
  show(FullScreenAdCloseButton, false);
  FullScreenPromoPlayer->setFile(VideoCrossPromoUtils::GetVideoPath(*chosen));
  FullScreenVideoPromoImage->texture = FullScreenPromoPlayer->targetTexture();
  // Loaded now, while the index is at hand, for StopFullScreenVideoPromo to put in place of the
  // video; it is null when the promo file is missing or does not decode.
  FullScreenTexture = VideoCrossPromoUtils::GetTexture(*chosen, ImageType::Promo);
  FullScreenPromoPlayer->prepare();
  isSkipEnable = false;
  isFullScreenPlaying = true;
  fullScreenEnded_ = false;
}

// Does nothing unless a full-screen video is running. The skip button needs a time strictly past
// the limit: with TimeToShowSkip at 5, a frame at 5.0 shows nothing and one at 5.1 does.
// isSkipEnable makes that happen once per video.
void VideoCrossPromotionHandler::onFrame() {
  if (!isFullScreenPlaying || !FullScreenPromoPlayer) return;
  if (FullScreenPromoPlayer->time() > TimeToShowSkip && !isSkipEnable) {
    isSkipEnable = true;
    show(FullScreenPromoSkipButton, true);
  }
  // Comes last, so if the limit and the end fall in the same frame, the skip button just shown is
  // hidden again.
  if (fullScreenEnded_) completeFullScreen();
}

// fullScreenEnded_ stays set, but onFrame does not reach it once isFullScreenPlaying is false, and
// the next PlayFullScreenPromoVideo clears it.
void VideoCrossPromotionHandler::completeFullScreen() {
  isSkipEnable = false;
  isFullScreenPlaying = false;
  show(FullScreenPromoSkipButton, false);
  show(FullScreenAdCloseButton, true);
  StopFullScreenVideoPromo();
}

// Sets the playing flag and both buttons itself, so it also works when called before the video has
// ended. The panel stays open until CloseFullScreenAd.
void VideoCrossPromotionHandler::StopFullScreenVideoPromo() {
  if (FullScreenPromoPlayer) FullScreenPromoPlayer->stop();
  isFullScreenPlaying = false;
  show(FullScreenPromoSkipButton, false);
  show(FullScreenAdCloseButton, true);
  // The promo picture stays on the surface, which still opens the store page.
  if (FullScreenVideoPromoImage) FullScreenVideoPromoImage->texture = FullScreenTexture;
}

// Hides the whole object that holds the image, and with it the surface button that opens the store
// page.
void VideoCrossPromotionHandler::CloseFullScreenAd() {
  show(FullScreenVideoPromoImage, false);
  show(FullScreenAdCloseButton, false);
}

// The link is built now and kept in the action, so a later change of id does not alter a button
// already set.
std::function<void()> VideoCrossPromotionHandler::getBtnAction(const std::string& id) const {
  return PromoLinks::opener(PromoLinks::storePage(id));
}

// AccountURL is a whole link, so it is passed on without encoding; the action holds its own copy.
std::function<void()> VideoCrossPromotionHandler::AccountLink() const {
  return PromoLinks::opener(AccountURL);
}
