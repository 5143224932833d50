/*
 * Records analytics events in the shared event sink and reports the result at once, refusing an
 * unnamed custom event before anything is written.
 */
#include "engine/analytics.h"

#include "platform/sim/event_sink.h"

namespace engine::Analytics {

Result gameStart() {
  sim::EventSink::get().write({{"service", "analytics"}, {"event", "gameStart"}});
  return Result::Ok;
}

Result customEvent(const std::string& name) {
  if (name.empty()) return Result::InvalidData;
  sim::EventSink::get().write({{"service", "analytics"}, {"event", "custom"}, {"name", name}});
  return Result::Ok;
}

}  // namespace engine::Analytics
