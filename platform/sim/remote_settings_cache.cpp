/*
 * Reads one settings document at construction and answers lookups from that snapshot, while an
 * optional download refreshes the cache file. The constructor loads before it starts the fetch;
 * beginFrame then polls the download and hands a finished answer to store. Nothing changes
 * snapshot_ after construction, so pointers returned by find stay valid as long as the service
 * lives.
 */
#include "platform/sim/remote_settings_cache.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/files.h"
#include "engine/log.h"
#include "engine/settings.h"
#include "platform/sim/remote_settings_document.h"

namespace engine::sim {

RemoteSettingsCache::RemoteSettingsCache(Runtime& runtime)
    : cachePath_(runtime.dataDir() / kCacheName) {
  const std::string file = Settings::get("remoteSettings.file");
  loadSnapshot(file.empty() ? cachePath_ : std::filesystem::path(file));
  // The answer only refreshes the cache: this run keeps what it read above.
  const std::string address = Settings::get("remoteSettings.url");
  if (!address.empty()) fetch_ = Web::get(address, DownloadKind::Descriptor);
}

RemoteSettingsCache& RemoteSettingsCache::get() {
  return Runtime::current().service<RemoteSettingsCache>();
}

void RemoteSettingsCache::loadSnapshot(const std::filesystem::path& path) {
  std::error_code error;
  // Without a file the snapshot stays an empty object, so find returns null for each key.
  if (!std::filesystem::exists(path, error)) return;
  // The size is checked before reading, so an oversized file is not pulled into memory.
  const auto size = std::filesystem::file_size(path, error);
  if (error || size > RemoteSettingsDocument::kMaxBytes) {
    Log::warning("Remote settings ignored: the document is missing or too large");
    return;
  }
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  if (auto document = RemoteSettingsDocument::parse(text.str()))
    snapshot_ = std::move(*document);
  else
    Log::warning("Remote settings ignored: the document is not a JSON object");
}

const nlohmann::json* RemoteSettingsCache::find(const std::string& key) const {
  auto it = snapshot_.find(key);
  return it == snapshot_.end() ? nullptr : &*it;
}

bool RemoteSettingsCache::store(const std::string& text) {
  // Parsing serves only as a check that must pass before the write; the text is stored exactly as
  // received.
  return RemoteSettingsDocument::parse(text) && Files::writeAtomically(kCacheName, text);
}

void RemoteSettingsCache::beginFrame() {
  if (!fetch_ || !fetch_->isDone()) return;
  if (!fetch_->succeeded())
    Log::warning("Remote settings fetch failed: " + fetch_->error());
  else if (!store(fetch_->text()))
    Log::warning("Remote settings fetch ignored: the answer is not a JSON object");
  // Dropping the download makes its result count once; a failed fetch is not repeated in this run.
  fetch_.reset();
}

}  // namespace engine::sim
