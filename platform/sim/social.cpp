/*
 * Simulates a social SDK whose initialisation completes in a later frame: init stores the
 * callbacks and a due time, and SocialSim's beginFrame finishes the job once the clock reaches it.
 * App events go to EventSink as JSON.
 */
#include "engine/social.h"

#include "engine/settings.h"
#include "platform/sim/event_sink.h"

namespace engine::Social {

namespace {
// The SDK answers its initialisation a moment later, at the start of a frame.
class SocialSim : public Service {
 public:
  explicit SocialSim(Runtime& runtime) : runtime_(runtime) {}
  void beginFrame() override {
    // A negative due time means nothing is pending. The small tolerance accepts a clock that
    // rounding has left a hair short.
    if (initDue_ < 0 || runtime_.clock().realTime + 1e-9 < initDue_) return;
    // Cleared before the callback so that it fires once per init; onInit already finds
    // isInitialized true.
    initDue_ = -1;
    initialized = true;
    if (onInit) onInit();
  }
  void startInit() {
    initDue_ = runtime_.clock().realTime + Settings::getFloat("social.initSeconds", 0.1f);
  }
  InitCallback onInit;
  HideCallback onHide;
  bool initialized = false;

 private:
  Runtime& runtime_;
  double initDue_ = -1;
};

SocialSim& social() {
  return Runtime::current().service<SocialSim>();
}
}  // namespace

void init(InitCallback onInit, HideCallback onHide) {
  // Another init replaces both callbacks and restarts the wait, but leaves initialized as it was.
  auto& sdk = social();
  sdk.onInit = std::move(onInit);
  sdk.onHide = std::move(onHide);
  sdk.startInit();
}

bool isInitialized() {
  return social().initialized;
}

bool isLoggedIn() {
  return Settings::get("social.loggedIn") == "1";
}

void logAppEvent(const std::string& name, float valueToSum,
                 const std::map<std::string, std::string>& parameters) {
  sim::EventSink::get().write({{"service", "social"},
                               {"event", name},
                               {"valueToSum", valueToSum},
                               {"parameters", parameters}});
}

}  // namespace engine::Social
