/*
 * Shows a card from its cached descriptor and pictures, and refreshes that cache from the network.
 * With a cached descriptor, onStart goes through loadConfig and updateUI, which fills the card
 * before it looks for an update; without one it downloads first. A download passes through
 * acceptDescriptor, which stores the text and calls updateUI again. These steps share
 * _currentDesc, and _updatesChecked stops the second pass from starting another download. The
 * derived card supplies Utils and kLogPrefix and reacts through prepareCard, pictureDownloaded and
 * cardFilled.
 */
#pragma once

// Member definitions of PromoCard; included only by the .cpp of each card, which instantiates
// the template for itself.

#include "engine/device.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/web.h"
#include "promo/promo_card.h"
#include "promo/promo_descriptor_json.h"
#include "promo/promo_links.h"
#include "promo/result_keeping_task.h"

template <class Card>
void PromoCard<Card>::AppItem::Print() const {
  engine::Log::info("Title: " + AppTitle + ", icon url: " + IconUrl + ", id: " + Id);
}

template <class Card>
void PromoCard<Card>::CrossPromoDescriptor::Print() const {
  engine::Log::info("Version: " + std::to_string(Version) +
                    ", AppsCount: " + std::to_string(AppsCount));
}

template <class Card>
void PromoCard<Card>::info(const std::string& text) const {
  if (logOn) engine::Log::info(Card::kLogPrefix + text);
}

// Unlike info, this ignores logOn, so failures reach the log even with logging off.
template <class Card>
void PromoCard<Card>::error(const std::string& text) {
  engine::Log::error(Card::kLogPrefix + text);
}

template <class Card>
void PromoCard<Card>::onStart() {
  prepareCard();
  if (Card::Utils::ConfigFileExists()) {
    loadConfig();
    startTask(updateUI(false));
  } else {
    checkForUpdates();
  }
  info("data path: " + Card::Utils::GetSettingsFilePath());
}

// The false means that a text without the Android list is refused, so it cannot replace a good
// cache with an empty one. The lambdas capture nothing, which works because error and parseItem
// are static.
template <class Card>
auto PromoCard<Card>::parseResponse(const std::string& json) const
    -> std::optional<CrossPromoDescriptor> {
  return PromoDescriptorJson::readDescriptor<CrossPromoDescriptor>(
      json, false, Card::kLogPrefix, [](const std::string& text) { error(text); },
      [](const engine::Json& node) { return parseItem(node); });
}

template <class Card>
auto PromoCard<Card>::parseItem(const engine::Json& node) -> AppItem {
  return {node["AppTitle"].asString(), node["IconUrl"].asString(), node["Id"].asString()};
}

// An unreadable file and a refused text both leave _currentDesc empty, which updateUI reports.
template <class Card>
void PromoCard<Card>::loadConfig() {
  const auto text = engine::Files::readText(Card::Utils::GetSettingsFilePath());
  _currentDesc = text ? parseResponse(*text) : std::nullopt;
  printDescriptor();
}

template <class Card>
void PromoCard<Card>::printDescriptor() const {
  if (!logOn || !_currentDesc) return;
  _currentDesc->Print();
  for (const AppItem& item : _currentDesc->Items) item.Print();
}

template <class Card>
void PromoCard<Card>::checkForUpdates() {
  // Set before the task starts, because the updateUI at the end of that download tests it and
  // would otherwise check again.
  _updatesChecked = true;
  startTask(DownloadJsonDescriptor());
}

template <class Card>
engine::Task PromoCard<Card>::DownloadJsonDescriptor() {
  const auto download = engine::Web::get(configFileUrl, engine::DownloadKind::Descriptor);
  co_await engine::waitFor(download);
  if (!download->succeeded()) {
    error("WWW error: " + download->error());
    co_return;
  }
  info("Descriptor downloaded");
  co_await acceptDescriptor(download->text());
}

// Takes the text by value, since the coroutine can outlive the caller's string. A text that does
// not parse, or whose version is not above the loaded one, leaves the cache as it was: with 7
// loaded, 7 is dropped and 8 is accepted.
template <class Card>
engine::Task PromoCard<Card>::acceptDescriptor(std::string responseJson) {
  auto downloaded = parseResponse(responseJson);
  if (!downloaded) {
    error("Error parsing downloaded descriptor file");
    co_return;
  }
  bool replace = false;
  if (Card::Utils::ConfigFileExists()) {
    if (_currentDesc && _currentDesc->Version >= downloaded->Version) {
      info("Downloaded version is not new.");
      co_return;
    }
    // Removes pictures past the end of the new list. Going from 5 entries to 3 deletes pictures 3
    // and 4, while 0 to 2 are fetched again because replace is set.
    const std::int32_t cachedCount = _currentDesc ? _currentDesc->AppsCount : 0;
    for (std::int32_t i = downloaded->AppsCount; i < cachedCount; ++i)
      engine::Files::remove(Card::Utils::GetImagePath(i));
    replace = true;
  } else {
    info("First time file load");
  }
  // A failed write is only logged; the new descriptor still serves this session from memory.
  if (!engine::Files::writeAtomically(Card::Utils::GetSettingsFilePath(), responseJson))
    error("Could not write " + Card::Utils::GetSettingsFilePath());
  // Must come before updateUI, which takes the count and the picture addresses from _currentDesc.
  _currentDesc = std::move(downloaded);
  printDescriptor();
  co_await updateUI(replace);
}

// With forceReplace each picture is fetched again, since the same index may now belong to another
// game; without it, files already present are kept. A failed picture is logged and the loop goes
// on, so one bad address does not keep the card from being filled.
template <class Card>
engine::Task PromoCard<Card>::updateUI(bool forceReplace) {
  if (!_currentDesc) {
    error("desciptor is NULL");
    co_return;
  }
  // One picture after another: a card never holds more than one transfer open.
  for (std::int32_t i = 0; _currentDesc && i < _currentDesc->AppsCount; ++i) {
    if (!forceReplace && engine::Files::exists(Card::Utils::GetImagePath(i))) continue;
    ResultKeepingTask fetch(downloadImage(i));
    co_await fetch.run();
    if (!fetch.template result<bool>().value_or(false)) error("Failded to load image");
  }
  // Tested again because the descriptor can change while the loop is suspended on a download.
  if (!_currentDesc) co_return;
  fillCard();
  if (!forceReplace && !_updatesChecked) checkForUpdates();
}

// Draws one entry at random and shows it. An empty list is reported to the card as a null entry,
// before an index is drawn.
template <class Card>
void PromoCard<Card>::fillCard() {
  const auto& items = _currentDesc->Items;
  if (items.empty()) {
    cardFilled(nullptr, false);
    return;
  }
  const int b = engine::Random::range(0, static_cast<int>(items.size()));
  const AppItem& chosen = items[static_cast<std::size_t>(b)];
  randomNumberofApps = b;
  id = chosen.Id;
  // Starts with no sprite, so cardFilled hears false when there is no PromoImage, when the entry
  // is this very game, or when the cached picture does not load.
  shownItem = {nullptr, getBtnAction(id)};
  if (PromoImage) {
    if (id == engine::Device::identifier()) {
      PromoImage->object().setActive(false);
    } else {
      shownItem.sprite = Card::Utils::GetSprite(b);
      PromoImage->sprite = shownItem.sprite;
      PromoImage->object().setActive(true);
    }
  }
  playSlot_.set(PlayBtn.get(), shownItem.action);
  cardFilled(&chosen, shownItem.sprite != nullptr);
}

// Yields whether the picture reached the disk, which updateUI reads through ResultKeepingTask.
// pictureDownloaded reports the transfer alone, so it can hear true even when the write then
// fails.
template <class Card>
engine::Task PromoCard<Card>::downloadImage(int index) {
  const auto i = static_cast<std::size_t>(index);
  // Copied before the wait, because _currentDesc may be replaced while the transfer runs; an index
  // outside the list gives an empty address.
  const std::string url = _currentDesc && index >= 0 && i < _currentDesc->Items.size()
                              ? _currentDesc->Items[i].IconUrl
                              : std::string();
  const auto download = engine::Web::get(url, engine::DownloadKind::Image);
  co_await engine::waitFor(download);
  if (!download->succeeded()) {
    pictureDownloaded(false);
    error("WWW error: " + download->error());
    co_yield false;
    co_return;
  }
  pictureDownloaded(true);
  const std::string path = Card::Utils::GetImagePath(index);
  const bool written = engine::Files::writeAtomically(path, download->bytes());
  if (!written) error("Could not write " + path);
  co_yield written;
}

template <class Card>
std::function<void()> PromoCard<Card>::getBtnAction(const std::string& id) const {
  return PromoLinks::opener(PromoLinks::storePage(id));
}
