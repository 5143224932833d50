// The download side of the video promotion: descriptor, version rule and cache files.

#include "engine/device.h"
#include "engine/files.h"
#include "engine/log.h"
#include "promo/promo_descriptor_json.h"
#include "promo/result_keeping_task.h"
#include "promo/video_cross_promotion_handler.h"

using Brindle::SelfCrossPromo::VideoCrossPromoUtils;

namespace {
constexpr const char* kPrefix = "SelfCrossPromo: ";

void error(const std::string& text) {
  engine::Log::error(kPrefix + text);
}

// Only the exact text "Yes" counts, so an absent flag, which reads as "", is a no. A game with
// neither flag gets no icon and no promo picture from DownloadImages, though its video is still
// fetched.
bool wantsPictures(const VideoCrossPromotionHandler::AppItem& item) {
  return item.IsFullScreen == "Yes" || item.IsLoading == "Yes";
}

// Cache files are found by the game's position in the descriptor, not by its Id. Whatever sits at
// a position belongs to the descriptor that was current when it was fetched.
void removeFilesOf(int index) {
  engine::Files::remove(VideoCrossPromoUtils::GetVideoPath(index));
  engine::Files::remove(
      VideoCrossPromoUtils::GetImagesPath(index, VideoCrossPromoUtils::ImageType::Icon));
  engine::Files::remove(
      VideoCrossPromoUtils::GetImagesPath(index, VideoCrossPromoUtils::ImageType::Promo));
}
}  // namespace

void VideoCrossPromotionHandler::info(const std::string& text) const {
  if (logOn) engine::Log::info(kPrefix + text);
}

void VideoCrossPromotionHandler::startCache() {
  if (configFileUrl.empty()) {
    engine::Log::error("VideoCrossPromotion Disabled......................................");
    return;
  }
  // With a descriptor already on disk the start works from that copy and sends no request; only a
  // first run has to ask the server straight away.
  if (VideoCrossPromoUtils::ConfigFileExists())
    loadConfig();
  else
    checkForUpdates();
  info("data path: " + VideoCrossPromoUtils::GetSettingsFilePath());
}

// An empty result means the text could not be used. loadConfig then ends up with no descriptor,
// while updateMoreAppsPage keeps the one it has.
auto VideoCrossPromotionHandler::parseResponse(const std::string& json)
    -> std::optional<VideoCrossPromoDescriptor> {
  return PromoDescriptorJson::readDescriptor<VideoCrossPromoDescriptor>(
      json, true, kPrefix, [](const std::string& text) { error(text); },
      [](const engine::Json& node) { return parseItem(node); });
}

auto VideoCrossPromotionHandler::parseItem(const engine::Json& node) -> AppItem {
  // The values are matched to AppItem's fields by position. Since all eight are strings, swapping
  // two here or in the struct would still compile and mix up the data.
  return {node["AppTitle"].asString(),     node["VideoURL"].asString(),
          node["IconURL"].asString(),      node["LoadingImageURL"].asString(),
          node["Id"].asString(),           node["AccountName"].asString(),
          node["IsFullScreen"].asString(), node["IsLoading"].asString()};
}

void VideoCrossPromotionHandler::loadConfig() {
  const auto text = engine::Files::readText(VideoCrossPromoUtils::GetSettingsFilePath());
  // A file that cannot be read and one that cannot be parsed both end as no descriptor. The file
  // itself stays, so ConfigFileExists still holds, and updateMoreAppsPage then accepts any
  // version.
  _currentDesc = text ? parseResponse(*text) : std::nullopt;
}

void VideoCrossPromotionHandler::checkForUpdates() {
  // Offline the flag stays clear, so the next home fill asks again.
  if (engine::Device::reachability() == engine::Reachability::NotReachable) return;
  startTask(DownloadJsonDescriptor());
  // Set once the request has been started, whatever comes of it: a download that fails later
  // leaves the flag set.
  _updatesChecked = true;
}

engine::Task VideoCrossPromotionHandler::DownloadJsonDescriptor() {
  if (configFileUrl.empty()) co_return;
  const auto download = engine::Web::get(configFileUrl, engine::DownloadKind::Descriptor);
  co_await engine::waitFor(download);
  if (!download->succeeded()) {
    error("WWW error: " + download->error());
    co_return;
  }
  info("Descriptor downloaded");
  updateMoreAppsPage(download->text());
}

void VideoCrossPromotionHandler::updateMoreAppsPage(const std::string& responseJson) {
  // Parsed before anything is touched, so an unusable answer leaves the cached files and the
  // current descriptor as they were.
  auto downloaded = parseResponse(responseJson);
  if (!downloaded) {
    error("Error parsing downloaded descriptor file");
    return;
  }
  bool replace = false;
  if (VideoCrossPromoUtils::ConfigFileExists()) {
    // An equal version counts as old. With version 3 cached, a downloaded 3 or 2 is dropped and
    // the tasks only fill gaps left by earlier passes, using the cached descriptor; a downloaded 4
    // goes on to replace everything.
    if (_currentDesc && _currentDesc->Version >= downloaded->Version) {
      startTask(DownloadImages(false));
      startTask(DownloadVideos(false));
      info("Downloaded version is not new.");
      return;
    }
    const std::int32_t cachedCount = _currentDesc ? _currentDesc->AppsCount : 0;
    // Drops the files of positions the new list no longer has: with 5 games cached and 3
    // downloaded, positions 3 and 4 go. This must run while _currentDesc is still the old
    // descriptor, because the old count comes from there.
    for (std::int32_t i = downloaded->AppsCount; i < cachedCount; ++i) removeFilesOf(i);
    // The remaining positions may now hold other games, so a file that exists proves nothing and
    // has to be fetched again.
    replace = true;
  } else {
    info("First time file load");
  }
  // The server's text is stored unchanged, so loadConfig later runs the same parse on it. If the
  // write fails, this run still goes on with the new descriptor in memory.
  if (!engine::Files::writeAtomically(VideoCrossPromoUtils::GetSettingsFilePath(), responseJson))
    error("Could not write " + VideoCrossPromoUtils::GetSettingsFilePath());
  // Must come before the two tasks start, since they take their counts and addresses from
  // _currentDesc.
  _currentDesc = std::move(downloaded);
  startTask(DownloadImages(replace));
  startTask(DownloadVideos(replace));
}

engine::Task VideoCrossPromotionHandler::DownloadVideos(bool isForceReplace) {
  if (!_currentDesc) {
    error("desciptor is NULL");
    co_return;
  }
  // The descriptor is tested and read again on each round, because other code can replace or clear
  // it while this task waits for a download.
  for (std::int32_t i = 0; _currentDesc && i < _currentDesc->AppsCount; ++i) {
    if (!isForceReplace && engine::Files::exists(VideoCrossPromoUtils::GetVideoPath(i))) continue;
    // Videos are fetched one after another. The wrapper keeps the bool that downloadFile yields;
    // no result at all counts as failure, and a failure does not stop the games after it.
    ResultKeepingTask fetch(DownloadVideo(i));
    co_await fetch.run();
    if (!fetch.result<bool>().value_or(false)) error("Failded to load videos");
  }
}

engine::Task VideoCrossPromotionHandler::DownloadImages(bool isForceReplace) {
  using Type = VideoCrossPromoUtils::ImageType;
  for (std::int32_t u = 0; _currentDesc && u < _currentDesc->AppsCount; ++u) {
    // A copy, not a reference: the descriptor may be replaced during the waits below, which would
    // leave a reference dangling.
    const AppItem item = _currentDesc->Items[static_cast<std::size_t>(u)];
    if (!wantsPictures(item)) continue;
    if (isForceReplace ||
        !engine::Files::exists(VideoCrossPromoUtils::GetImagesPath(u, Type::Promo))) {
      // For "-" no promo file is ever written, so the check above succeeds on each pass and
      // control simply moves on to the icon.
      if (item.LoadingImageURL != "-") {
        ResultKeepingTask fetch(DownloadPromos(u));
        co_await fetch.run();
        if (!fetch.result<bool>().value_or(false)) {
          error("Failded to load image");
          continue;  // its icon waits for a later pass
        }
      }
    }
    if (isForceReplace ||
        !engine::Files::exists(VideoCrossPromoUtils::GetImagesPath(u, Type::Icon))) {
      ResultKeepingTask fetch(DownloadIcons(u));
      co_await fetch.run();
      if (!fetch.result<bool>().value_or(false)) error("Failded to load image");
    }
  }
}

engine::Task VideoCrossPromotionHandler::DownloadVideo(int index) {
  const auto i = static_cast<std::size_t>(index);
  // Not a coroutine itself: it picks the address and hands back downloadFile's task. An index
  // outside the list gives an empty address instead of reading past the end.
  const bool known = _currentDesc && index >= 0 && i < _currentDesc->Items.size();
  return downloadFile(known ? _currentDesc->Items[i].VideoURL : std::string(),
                      VideoCrossPromoUtils::GetVideoPath(index), engine::DownloadKind::Video);
}

engine::Task VideoCrossPromotionHandler::DownloadIcons(int index) {
  const auto i = static_cast<std::size_t>(index);
  const bool known = _currentDesc && index >= 0 && i < _currentDesc->Items.size();
  return downloadFile(known ? _currentDesc->Items[i].IconURL : std::string(),
                      VideoCrossPromoUtils::GetImagesPath(index, ImageType::Icon),
                      engine::DownloadKind::Image);
}

engine::Task VideoCrossPromotionHandler::DownloadPromos(int index) {
  const auto i = static_cast<std::size_t>(index);
  const bool known = _currentDesc && index >= 0 && i < _currentDesc->Items.size();
  return downloadFile(known ? _currentDesc->Items[i].LoadingImageURL : std::string(),
                      VideoCrossPromoUtils::GetImagesPath(index, ImageType::Promo),
                      engine::DownloadKind::Image);
}

// The strings are taken by value because the coroutine outlives the call; references to the
// caller's temporaries or to a descriptor entry could dangle after the first wait.
engine::Task VideoCrossPromotionHandler::downloadFile(std::string url, std::string path,
                                                      engine::DownloadKind kind) {
  const auto download = engine::Web::get(url, kind);
  co_await engine::waitFor(download);
  if (!download->succeeded()) {
    error("WWW error: " + download->error());
    co_yield false;
    co_return;
  }
  const bool written = engine::Files::writeAtomically(path, download->bytes());
  if (!written) error("Could not write " + path);
  // The yielded value covers both steps: it is true only if the download succeeded and the file
  // was written.
  co_yield written;
}
