#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "tests/platform/local_server.h"

// A descriptor and file server on 127.0.0.1 whose files a test can change between runs. It
// counts the requests of every path; a path it has no file for answers 404.
class PromoServer {
 public:
  PromoServer();
  void put(const std::string& path, std::string body);
  void put(const std::string& path, const std::vector<std::uint8_t>& body);
  void redirect(const std::string& path, std::string target);
  void remove(const std::string& path);
  int hits(const std::string& path) const;
  int totalHits() const;
  std::string url(const std::string& path) const { return server_.url(path); }

 private:
  struct File {
    std::string body;
    std::string redirect;
  };
  void serve(const httplib::Request& request, httplib::Response& response);

  mutable std::mutex mutex_;
  std::map<std::string, File> files_;
  std::map<std::string, int> hits_;
  LocalServer server_;  // last: it serves from its thread as soon as it is built
};
