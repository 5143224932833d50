#include "platform/net/web_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>

namespace engine {

namespace {

constexpr std::size_t kMiB = 1024 * 1024;
constexpr long kMaxRedirects = 5;
constexpr const char* kProtocols = "http,https";
constexpr const char* kUserAgent = "offroad/0.1";

CURLM* multiOf(void* handle) {
  return static_cast<CURLM*>(handle);
}

bool isWebAddress(const std::string& url) {
  std::string head = url.substr(0, 8);
  std::transform(head.begin(), head.end(), head.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return head.rfind("http://", 0) == 0 || head.rfind("https://", 0) == 0;
}

// Addresses end up in log lines; keep them short and printable.
std::string forLog(const std::string& url) {
  std::string out;
  for (char c : url.substr(0, 200)) out += std::isprint(static_cast<unsigned char>(c)) ? c : '?';
  return url.size() > 200 ? out + "..." : out;
}

std::size_t kindIndex(DownloadKind kind) {
  return static_cast<std::size_t>(kind);
}

}  // namespace

DownloadLimits defaultLimits(DownloadKind kind) {
  switch (kind) {
    case DownloadKind::Descriptor:
      return {1 * kMiB, 10'000, 30'000};
    case DownloadKind::Image:
      return {8 * kMiB, 10'000, 60'000};
    case DownloadKind::Video:
      return {64 * kMiB, 10'000, 300'000};
  }
  return {1 * kMiB, 10'000, 30'000};
}

struct WebClient::Transfer {
  CURL* easy = nullptr;
  std::shared_ptr<Download> download;
  std::size_t maxBytes = 0;
  bool overCap = false;
  char errorText[CURL_ERROR_SIZE] = {};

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

WebClient::WebClient() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  multi_ = curl_multi_init();
  for (auto kind : {DownloadKind::Descriptor, DownloadKind::Image, DownloadKind::Video})
    limits_[kindIndex(kind)] = defaultLimits(kind);
}

WebClient::~WebClient() {
  while (!transfers_.empty()) remove(*transfers_.back(), "web service closed");
  curl_multi_cleanup(multiOf(multi_));
}

void WebClient::setLimits(DownloadKind kind, DownloadLimits limits) {
  limits_[kindIndex(kind)] = limits;
}

const DownloadLimits& WebClient::limits(DownloadKind kind) const {
  return limits_[kindIndex(kind)];
}

std::shared_ptr<Download> WebClient::get(const std::string& url, DownloadKind kind) {
  if (!isWebAddress(url))
    return failed(url, kind, "refused address (only http and https are fetched): " + forLog(url));
  auto download = std::make_shared<Download>(url, kind);
  auto transfer = std::make_unique<Transfer>();
  const DownloadLimits& limit = limits(kind);
  transfer->download = download;
  transfer->maxBytes = limit.maxBytes;
  CURL* easy = curl_easy_init();
  transfer->easy = easy;
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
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
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::onBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
  curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
  curl_multi_add_handle(multiOf(multi_), easy);
  transfers_.push_back(std::move(transfer));
  return download;
}

std::shared_ptr<Download> WebClient::failed(const std::string& url, DownloadKind kind,
                                            std::string error) {
  auto download = std::make_shared<Download>(url, kind);
  download->finish(std::move(error));
  return download;
}

void WebClient::poll() {
  dropAbandoned();
  if (transfers_.empty()) return;
  int running = 0;
  curl_multi_perform(multiOf(multi_), &running);
  collectFinished();
}

void WebClient::waitForActivity(int milliseconds) {
  curl_multi_poll(multiOf(multi_), nullptr, 0, milliseconds, nullptr);
}

void WebClient::dropAbandoned() {
  for (std::size_t i = transfers_.size(); i-- > 0;) {
    Transfer& t = *transfers_[i];
    if (t.download->isDone() || t.download.use_count() == 1) remove(t, "cancelled");
  }
}

void WebClient::collectFinished() {
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(multiOf(multi_), &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    Transfer* t = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &t);
    if (!t) continue;
    long status = 0;
    curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
    t->download->status_ = status;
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

void WebClient::remove(Transfer& transfer, std::string error) {
  curl_multi_remove_handle(multiOf(multi_), transfer.easy);
  curl_easy_cleanup(transfer.easy);
  transfer.download->finish(std::move(error));
  std::erase_if(transfers_, [&](const auto& t) { return t.get() == &transfer; });
}

}  // namespace engine
