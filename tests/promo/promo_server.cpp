/*
 * Answers HTTP requests from a map of files that a test may change while the server's thread is
 * reading it, so one mutex guards both the files and the request counters.
 */
#include "tests/promo/promo_server.h"

// One route catches all GET paths, so files added later need no route of their own.
PromoServer::PromoServer()
    : server_([this](httplib::Server& s) {
        s.Get(".*", [this](const httplib::Request& q, httplib::Response& r) { serve(q, r); });
      }) {}

void PromoServer::put(const std::string& path, std::string body) {
  std::lock_guard lock(mutex_);
  files_[path] = {std::move(body), {}};
}

void PromoServer::put(const std::string& path, const std::vector<std::uint8_t>& body) {
  put(path, std::string(body.begin(), body.end()));
}

void PromoServer::redirect(const std::string& path, std::string target) {
  std::lock_guard lock(mutex_);
  // serve() looks at the redirect first, so the body stays empty.
  files_[path] = {{}, std::move(target)};
}

void PromoServer::remove(const std::string& path) {
  std::lock_guard lock(mutex_);
  files_.erase(path);
}

int PromoServer::hits(const std::string& path) const {
  std::lock_guard lock(mutex_);
  const auto it = hits_.find(path);
  return it == hits_.end() ? 0 : it->second;
}

int PromoServer::totalHits() const {
  std::lock_guard lock(mutex_);
  int total = 0;
  for (const auto& [path, count] : hits_) total += count;
  return total;
}

void PromoServer::serve(const httplib::Request& request, httplib::Response& response) {
  std::lock_guard lock(mutex_);
  // Counted before the lookup, so a request answered with 404 is a hit too.
  ++hits_[request.path];
  const auto it = files_.find(request.path);
  if (it == files_.end()) {
    response.status = 404;
  } else if (!it->second.redirect.empty()) {
    response.set_redirect(it->second.redirect);
  } else {
    response.set_content(it->second.body, "application/octet-stream");
  }
}
