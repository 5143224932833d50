#include "engine/toast.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/ui.h"
#include "platform/runtime.h"
#include "platform/sim/fill_parent.h"

namespace engine {

namespace {
// The interface theme's panel (#1E252E at 92 %) and text, as a short pill low over the middle of
// the screen, where a phone shows its toasts; above every scene's own canvases.
constexpr Color kPanel{30 / 255.0f, 37 / 255.0f, 46 / 255.0f, 0.92f};
constexpr float kTextSize = 20;
constexpr float kHeight = 56;
constexpr float kBottomMargin = 176;
// DejaVu Sans Bold runs about 0.62 of its size a character; the pill leaves room either side.
constexpr float kCharacterWidth = 0.62f * kTextSize;
constexpr float kPadding = 40;
constexpr float kMaxWidth = 1040;

// Keeps the notices of one run and shows the newest on screen; a service so that it dies with
// its runtime.
class ToastService : public Service {
 public:
  explicit ToastService(Runtime& runtime) : runtime_(runtime) {}
  void show(const std::string& text, float seconds) {
    history_.push_back(text);
    shown_.push_back({text, runtime_.clock().realTime + seconds});
    draw(text);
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
    if (shown_.empty()) {
      if (overlay_ && overlay_->activeSelf()) overlay_->setActive(false);
    } else if (shown_.back().text != drawn_) {
      draw(shown_.back().text);
    }
  }

 private:
  struct Shown {
    std::string text;
    double until;
  };

  void draw(const std::string& text) {
    if (!overlay_) build();
    drawn_ = text;
    label_->text = text;
    const float width = std::min(kMaxWidth, kPadding * 2 + kCharacterWidth * text.size());
    pill_->size = {width, kHeight};
    overlay_->setActive(true);
  }

  void build() {
    SceneObject& root = runtime_.keptScene().createObject("Toasts");
    root.addComponent<Canvas>().sortOrder = 1001;
    sim::fillParent(root);
    SceneObject& pill = root.createChild("Toast");
    auto& rect = pill.addComponent<UiRect>();
    rect.anchorMin = rect.anchorMax = {0.5f, 0};
    rect.anchoredPosition = {0, kBottomMargin};
    Image& plate = pill.addComponent<Image>();
    plate.color = kPanel;
    plate.style.cornerRadius = kHeight / 2;
    plate.style.shadowBlur = 18;
    plate.raycastTarget = false;  // read, never pressed: what lies under it stays pressable
    SceneObject& words = pill.createChild("ToastText");
    sim::fillParent(words);
    label_ = words.addComponent<TextLabel>();
    label_->fontSize = kTextSize;
    pill_ = rect;
    overlay_ = root;
  }

  Runtime& runtime_;
  std::vector<Shown> shown_;
  std::vector<std::string> history_;
  Ref<SceneObject> overlay_;
  Ref<UiRect> pill_;
  Ref<TextLabel> label_;
  std::string drawn_;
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
