#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/runtime.h"

namespace engine::sim {

// Where the analytics service and the social SDK put what they would send: one JSON object
// per line in "analytics.jsonl" of the data folder.
class EventSink : public Service {
 public:
  explicit EventSink(Runtime& runtime);
  static EventSink& get();
  void write(nlohmann::json event);
  const std::filesystem::path& path() const { return path_; }

 private:
  Runtime& runtime_;
  std::filesystem::path path_;
};

}  // namespace engine::sim
