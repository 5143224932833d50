/*
 * Checks addresses, keeps the limits of each download kind and passes accepted downloads to the
 * web module's transfers. The transfers object is made by the first accepted get; until then poll
 * does nothing and activeCount is zero. A request that cannot be started still yields a Download,
 * already finished with its error, so callers handle one kind of result.
 */
#include "platform/net/web_client.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <thread>

#include "platform/modules/web_module.h"

namespace engine {

namespace {

constexpr std::size_t kMiB = 1024 * 1024;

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

// The result indexes limits_, which has three places, so the kinds must keep the values 0 to 2.
std::size_t kindIndex(DownloadKind kind) {
  return static_cast<std::size_t>(kind);
}

}  // namespace

DownloadLimits defaultLimits(DownloadKind kind) {
  switch (kind) {
    case DownloadKind::Descriptor:
      // The order is bytes, connect time, total time: here 1,048,576 bytes, 10 seconds and 30
      // seconds.
      return {1 * kMiB, 10'000, 30'000};
    case DownloadKind::Image:
      return {8 * kMiB, 10'000, 60'000};
    case DownloadKind::Video:
      return {64 * kMiB, 10'000, 300'000};
  }
  // Reached only by a value outside the named kinds, which gets the smallest limits.
  return {1 * kMiB, 10'000, 30'000};
}

WebClient::WebClient() {
  for (auto kind : {DownloadKind::Descriptor, DownloadKind::Image, DownloadKind::Video})
    limits_[kindIndex(kind)] = defaultLimits(kind);
}

// Defined here because destroying the unique_ptr needs the full WebTransfers type, which the
// header only declares.
WebClient::~WebClient() = default;

void WebClient::setLimits(DownloadKind kind, DownloadLimits limits) {
  limits_[kindIndex(kind)] = limits;
}

const DownloadLimits& WebClient::limits(DownloadKind kind) const {
  return limits_[kindIndex(kind)];
}

std::shared_ptr<Download> WebClient::get(const std::string& url, DownloadKind kind) {
  if (!isWebAddress(url))
    return failed(url, kind, "refused address (only http and https are fetched): " + forLog(url));
  // The transfers are made for the first download, so a run that fetches nothing loads no
  // network library.
  if (!transfers_)
    if (const WebModule* module = webModule()) transfers_ = module->makeTransfers();
  if (!transfers_) return failed(url, kind, "the web module is missing");
  auto download = std::make_shared<Download>(url, kind);
  transfers_->start(download, limits(kind));
  return download;
}

std::shared_ptr<Download> WebClient::failed(const std::string& url, DownloadKind kind,
                                            std::string error) {
  auto download = std::make_shared<Download>(url, kind);
  download->finish(std::move(error));
  return download;
}

void WebClient::poll() {
  if (transfers_) transfers_->poll();
}

// Without transfers there is no socket to wait on, so it sleeps the full time and a waiting loop
// does not spin.
void WebClient::waitForActivity(int milliseconds) {
  if (transfers_)
    transfers_->waitForActivity(milliseconds);
  else
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

std::size_t WebClient::activeCount() const {
  return transfers_ ? transfers_->activeCount() : 0;
}

}  // namespace engine
