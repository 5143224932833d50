/*
 * Fills the web client's limits from the settings and puts the runtime's network state in front of
 * its downloads. Web::get reaches the current runtime's WebService, which either answers with an
 * already failed download or passes the request to its client.
 */
#include "platform/net/web_service.h"

#include <cmath>

#include "engine/settings.h"

namespace engine {

namespace {

// The setting is in seconds and the result in milliseconds: 2.5 gives 2500. Zero, negative,
// infinite and NaN values give the fallback.
long settingMilliseconds(const std::string& key, long fallback) {
  const float seconds = Settings::getFloat(key, static_cast<float>(fallback) / 1000.0f);
  return std::isfinite(seconds) && seconds > 0 ? std::lround(seconds * 1000.0f) : fallback;
}

DownloadLimits limitsFromSettings(DownloadKind kind, const std::string& name) {
  DownloadLimits limits = defaultLimits(kind);
  // Zero stands for an unset value, so the kind's default cap stays unless the setting is
  // positive.
  const int maxBytes = Settings::getInt("web." + name + ".maxBytes", 0);
  if (maxBytes > 0) limits.maxBytes = static_cast<std::size_t>(maxBytes);
  limits.totalTimeoutMs = settingMilliseconds("web." + name + ".timeout", limits.totalTimeoutMs);
  limits.connectTimeoutMs = settingMilliseconds("web.connectTimeout", limits.connectTimeoutMs);
  return limits;
}

}  // namespace

// The settings are read once, here; later changes to them do not reach the client's limits.
WebService::WebService(Runtime& runtime) : runtime_(runtime) {
  client_.setLimits(DownloadKind::Descriptor,
                    limitsFromSettings(DownloadKind::Descriptor, "descriptor"));
  client_.setLimits(DownloadKind::Image, limitsFromSettings(DownloadKind::Image, "image"));
  client_.setLimits(DownloadKind::Video, limitsFromSettings(DownloadKind::Video, "video"));
}

std::shared_ptr<Download> WebService::get(const std::string& url, DownloadKind kind) {
  // A device that reports no network fails at once, as a phone in flight mode would.
  if (runtime_.device().reachability == Reachability::NotReachable)
    return WebClient::failed(url, kind, "no network connection");
  return client_.get(url, kind);
}

namespace Web {
std::shared_ptr<Download> get(const std::string& url, DownloadKind kind) {
  return Runtime::current().service<WebService>().get(url, kind);
}
}  // namespace Web

}  // namespace engine
