/*
 * Runs downloads side by side on one libcurl multi handle, without blocking in poll. start ties an
 * easy handle to a Transfer, poll drops abandoned transfers, moves the rest on and collects the
 * finished ones, and onBody appends arriving bytes to the Download. Whichever way a transfer ends,
 * it leaves through remove, which frees the handle and finishes the Download.
 */
#include <curl/curl.h>

#include <algorithm>
#include <mutex>
#include <vector>

#include "platform/net/curl/curl_transfers.h"

namespace engine {

namespace {
constexpr long kMaxRedirects = 5;
constexpr const char* kProtocols = "http,https";
constexpr const char* kUserAgent = "offroad/0.1";
}  // namespace

// The downloads on one libcurl multi handle.
class CurlTransfers final : public WebTransfers {
 public:
  CurlTransfers();
  ~CurlTransfers() override;
  void start(const std::shared_ptr<Download>& download, const DownloadLimits& limits) override;
  void poll() override;
  void waitForActivity(int milliseconds) override;
  std::size_t activeCount() const override { return transfers_.size(); }

 private:
  struct Transfer;
  void collectFinished();
  void dropAbandoned();
  void remove(Transfer& transfer, std::string error);

  CURLM* multi_;
  std::vector<std::unique_ptr<Transfer>> transfers_;
};

struct CurlTransfers::Transfer {
  CURL* easy = nullptr;
  std::shared_ptr<Download> download;
  std::size_t maxBytes = 0;
  bool overCap = false;
  char errorText[CURL_ERROR_SIZE] = {};

  // With a cap of 1000 bytes and 900 stored, a block of 200 is refused whole and overCap is set,
  // so collectFinished can report the size rather than a plain write error.
  static std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& self = *static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    auto& body = self.download->bytes_;
    if (body.size() + n > self.maxBytes) {
      self.overCap = true;
      return 0;  // anything but n makes libcurl abort the transfer
    }
    body.insert(body.end(), data, data + n);
    return n;
  }
};

CurlTransfers::CurlTransfers() {
  static std::once_flag once;
  // The global set-up is done once per process, however many objects are made, and before the
  // first handle exists.
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  multi_ = curl_multi_init();
}

// Downloads still running are finished with an error, so their holders do not wait for ever. The
// easy handles must leave the multi handle before it is cleaned up.
CurlTransfers::~CurlTransfers() {
  while (!transfers_.empty()) remove(*transfers_.back(), "web service closed");
  curl_multi_cleanup(multi_);
}

void CurlTransfers::start(const std::shared_ptr<Download>& download, const DownloadLimits& limit) {
  auto transfer = std::make_unique<Transfer>();
  transfer->download = download;
  transfer->maxBytes = limit.maxBytes;
  CURL* easy = curl_easy_init();
  transfer->easy = easy;
  curl_easy_setopt(easy, CURLOPT_URL, download->url().c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, limit.connectTimeoutMs);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, limit.totalTimeoutMs);
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limit.maxBytes));
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_USERAGENT, kUserAgent);
  // libcurl keeps this pointer and the two Transfer pointers below. They stay valid when
  // transfers_ grows, because the vector moves the unique_ptr and not the Transfer itself.
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::onBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
  curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
  curl_multi_add_handle(multi_, easy);
  transfers_.push_back(std::move(transfer));
}

void CurlTransfers::poll() {
  dropAbandoned();
  if (transfers_.empty()) return;
  int running = 0;
  curl_multi_perform(multi_, &running);
  collectFinished();
}

// This only waits; a poll must follow to move the transfers on.
void CurlTransfers::waitForActivity(int milliseconds) {
  curl_multi_poll(multi_, nullptr, 0, milliseconds, nullptr);
}

void CurlTransfers::dropAbandoned() {
  // Walks backwards because remove erases the current entry, which shifts just the entries already
  // visited. A use count of 1 means the Transfer itself is the last holder.
  for (std::size_t i = transfers_.size(); i-- > 0;) {
    Transfer& t = *transfers_[i];
    if (t.download->isDone() || t.download.use_count() == 1) remove(t, "cancelled");
  }
}

void CurlTransfers::collectFinished() {
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    Transfer* t = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &t);
    if (!t) continue;
    long status = 0;
    curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
    t->download->status_ = status;
    // The result is copied out before remove, since taking the handle off the multi handle
    // invalidates the message.
    const CURLcode code = message->data.result;
    std::string error;
    if (t->overCap || code == CURLE_FILESIZE_EXCEEDED)
      error = "response larger than " + std::to_string(t->maxBytes) + " bytes";
    else if (code != CURLE_OK)
      error = t->errorText[0] ? t->errorText : curl_easy_strerror(code);
    else if (status < 200 || status >= 300)
      error = "HTTP error " + std::to_string(status);
    remove(*t, std::move(error));
  }
}

// The erase comes last: it destroys the Transfer, so the reference passed in is dead once this
// returns.
void CurlTransfers::remove(Transfer& transfer, std::string error) {
  curl_multi_remove_handle(multi_, transfer.easy);
  curl_easy_cleanup(transfer.easy);
  transfer.download->finish(std::move(error));
  std::erase_if(transfers_, [&](const auto& t) { return t.get() == &transfer; });
}

std::unique_ptr<WebTransfers> makeCurlTransfers() {
  return std::make_unique<CurlTransfers>();
}

}  // namespace engine
