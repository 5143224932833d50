#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// What is fetched decides the size cap and the time-outs of a download (settings "web.*").
enum class DownloadKind { Descriptor, Image, Video };

// One plain GET of an http or https address, advanced by the main loop. A task waits for it with
// `co_await waitFor(download)`, then reads the error text or the body.
class Download {
 public:
  Download(std::string url, DownloadKind kind) : url_(std::move(url)), kind_(kind) {}

  const std::string& url() const { return url_; }
  DownloadKind kind() const { return kind_; }
  bool isDone() const { return done_; }
  bool succeeded() const { return done_ && error_.empty(); }
  // Why it failed, in words; empty while running and after success.
  const std::string& error() const { return error_; }
  // HTTP status of the last response, 0 when none arrived.
  long status() const { return status_; }
  // The body; empty until the download succeeded.
  std::string text() const { return std::string(bytes_.begin(), bytes_.end()); }
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }
  // Abandons the transfer; it ends at once with the error "cancelled".
  void cancel() { finish("cancelled"); }

 private:
  friend class WebClient;
  friend class CurlTransfers;
  void finish(std::string error) {
    if (done_) return;
    error_ = std::move(error);
    if (!error_.empty()) bytes_.clear();
    done_ = true;
  }

  std::string url_;
  DownloadKind kind_;
  bool done_ = false;
  std::string error_;
  long status_ = 0;
  std::vector<std::uint8_t> bytes_;
};

namespace Web {
// Starts a download; an address that is not http or https ends at once with an error.
std::shared_ptr<Download> get(const std::string& url, DownloadKind kind = DownloadKind::Descriptor);
}  // namespace Web

}  // namespace engine
