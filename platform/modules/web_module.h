#pragma once

#include <cstddef>
#include <memory>

#include "engine/web.h"
#include "platform/net/web_client.h"

namespace engine {

// The transfers themselves, which the web module runs on libcurl; WebClient keeps the rules
// (which addresses, what limits) and hands each accepted download over.
class WebTransfers {
 public:
  virtual ~WebTransfers() = default;
  // Starts fetching; a later poll finishes the download with its body, status or error.
  virtual void start(const std::shared_ptr<Download>& download, const DownloadLimits& limits) = 0;
  // Moves every transfer on and marks the finished ones done; transfers nobody holds any more
  // are dropped.
  virtual void poll() = 0;
  virtual void waitForActivity(int milliseconds) = 0;
  virtual std::size_t activeCount() const = 0;
};

// What the web module offers.
struct WebModule {
  std::unique_ptr<WebTransfers> (*makeTransfers)();
};

// The web module, opened on first use; null when it cannot be (the reason is logged).
const WebModule* webModule();

}  // namespace engine
