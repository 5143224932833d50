#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/web.h"
#include "platform/runtime.h"

namespace engine::sim {

// The remote settings of one run: the document named by the setting "remoteSettings.file"
// when there is one, otherwise the cache "RemoteSettings.json" of the data folder as it stood
// when the run first asked. When "remoteSettings.url" is set, the document there is fetched
// into the cache for the next run; refreshing the cache never changes what this run reads.
class RemoteSettingsCache : public Service {
 public:
  static constexpr const char* kCacheName = "RemoteSettings.json";

  explicit RemoteSettingsCache(Runtime& runtime);
  static RemoteSettingsCache& get();

  const nlohmann::json* find(const std::string& key) const;
  // Replaces the cache for the next run, atomically; false (cache unchanged) when the text is
  // not a JSON object of a sane size.
  bool store(const std::string& text);
  const std::filesystem::path& cachePath() const { return cachePath_; }
  void beginFrame() override;

 private:
  void loadSnapshot(const std::filesystem::path& path);

  std::filesystem::path cachePath_;
  nlohmann::json snapshot_ = nlohmann::json::object();
  std::shared_ptr<Download> fetch_;
};

}  // namespace engine::sim
