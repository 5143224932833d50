#include "engine/toast.h"

#include "engine/log.h"
#include "platform/runtime.h"

namespace engine {

namespace {
// Keeps the notices of one run; a service so that it dies with its runtime.
class ToastService : public Service {
 public:
  explicit ToastService(Runtime& runtime) : runtime_(runtime) {}
  void show(const std::string& text, float seconds) {
    history_.push_back(text);
    shown_.push_back({text, runtime_.clock().realTime + seconds});
  }
  std::vector<std::string> visible() const {
    std::vector<std::string> texts;
    for (const auto& s : shown_)
      if (s.until > runtime_.clock().realTime) texts.push_back(s.text);
    return texts;
  }
  const std::vector<std::string>& history() const { return history_; }
  void endOfFrame() override {
    std::erase_if(shown_, [&](const Shown& s) { return s.until <= runtime_.clock().realTime; });
  }

 private:
  struct Shown {
    std::string text;
    double until;
  };
  Runtime& runtime_;
  std::vector<Shown> shown_;
  std::vector<std::string> history_;
};
}  // namespace

namespace Toast {
void show(const std::string& text, float seconds) {
  Log::info("Toast: " + text);
  Runtime::current().service<ToastService>().show(text, seconds);
}
std::vector<std::string> visible() {
  return Runtime::current().service<ToastService>().visible();
}
const std::vector<std::string>& history() {
  return Runtime::current().service<ToastService>().history();
}
}  // namespace Toast

}  // namespace engine
