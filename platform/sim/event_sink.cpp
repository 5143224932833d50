#include "platform/sim/event_sink.h"

#include <fstream>

#include "engine/log.h"

namespace engine::sim {

EventSink::EventSink(Runtime& runtime)
    : runtime_(runtime), path_(runtime.dataDir() / "analytics.jsonl") {}

EventSink& EventSink::get() {
  return Runtime::current().service<EventSink>();
}

void EventSink::write(nlohmann::json event) {
  event["time"] = runtime_.clock().realTime;
  // Event texts carry names typed by players and operators: bytes that are not UTF-8 are
  // replaced rather than allowed to break the line.
  const std::string line = event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  std::ofstream out(path_, std::ios::app | std::ios::binary);
  out << line << '\n';
  if (!out) Log::warning("Analytics events could not be written to the data folder");
}

}  // namespace engine::sim
