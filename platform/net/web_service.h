#pragma once

#include "platform/net/web_client.h"
#include "platform/runtime.h"

namespace engine {

// The runtime's web transfers, moved on once at the start of every frame. Caps and time-outs
// come from the settings "web.<kind>.maxBytes" and "web.<kind>.timeout" (seconds) with kind
// descriptor, image or video, and "web.connectTimeout" (seconds).
class WebService : public Service {
 public:
  explicit WebService(Runtime& runtime);
  void beginFrame() override { client_.poll(); }
  WebClient& client() { return client_; }
  std::shared_ptr<Download> get(const std::string& url, DownloadKind kind);

 private:
  Runtime& runtime_;
  WebClient client_;
};

}  // namespace engine
