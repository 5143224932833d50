#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>

#include "engine/web.h"

namespace engine {

class WebTransfers;

struct DownloadLimits {
  std::size_t maxBytes = 0;
  long connectTimeoutMs = 0;
  long totalTimeoutMs = 0;
};

// Caps chosen so a phone-sized descriptor, icon or promotion clip fits with room to spare, and a
// hostile or broken server cannot make us buffer without end or hang a task for ever.
DownloadLimits defaultLimits(DownloadKind kind);

// Downloads of http and https addresses within their kind's limits, run by the web module on
// libcurl's multi interface and advanced without blocking by `poll`. Lives inside the web
// service; tests and tools drive one directly.
class WebClient {
 public:
  WebClient();
  ~WebClient();
  WebClient(const WebClient&) = delete;
  WebClient& operator=(const WebClient&) = delete;

  void setLimits(DownloadKind kind, DownloadLimits limits);
  const DownloadLimits& limits(DownloadKind kind) const;

  std::shared_ptr<Download> get(const std::string& url, DownloadKind kind);
  // A download that has already ended with `error`.
  static std::shared_ptr<Download> failed(const std::string& url, DownloadKind kind,
                                          std::string error);
  // Moves every transfer on and marks the finished ones done. Transfers nobody holds any more
  // are dropped.
  void poll();
  // Sleeps until a socket has news or `milliseconds` pass; for loops outside the main loop.
  void waitForActivity(int milliseconds);
  std::size_t activeCount() const;

 private:
  std::array<DownloadLimits, 3> limits_;
  std::unique_ptr<WebTransfers> transfers_;  // made for the first download
};

}  // namespace engine
