/*
 * Immediate-mode controls that record what was drawn and return the resulting value to the caller,
 * who keeps it. Input arrives as injections queued by rectangle; a slider or toggle drawn with an
 * equal rectangle consumes one. Calls and the changed flag last one frame, while the skin and
 * unused injections carry over.
 */
#include "engine/gui.h"

#include <algorithm>
#include <optional>

#include "platform/runtime.h"

namespace engine::Gui {

namespace {
struct Injection {
  Rect rect;
  float value;
};

// Per-runtime state: a new frame starts a new pass.
class GuiState : public Service {
 public:
  explicit GuiState(Runtime&) {}
  void beginFrame() override {
    calls.clear();
    changed = false;
  }
  // Takes the oldest match, so two injections for one rectangle are used by two successive
  // controls, in order.
  std::optional<float> take(const Rect& rect) {
    auto it = std::find_if(injections.begin(), injections.end(),
                           [&](const Injection& i) { return i.rect == rect; });
    if (it == injections.end()) return std::nullopt;
    const float value = it->value;
    injections.erase(it);
    return value;
  }
  std::vector<Call> calls;
  std::vector<Injection> injections;
  Skin skin;
  bool changed = false;
};

GuiState& state() {
  return Runtime::current().service<GuiState>();
}

// The returned reference points into the calls vector and holds only until the next record or
// beginFrame.
Call& record(Call::Kind kind, const Rect& rect, std::string_view text, const Style& style) {
  Call call;
  call.kind = kind;
  call.rect = rect;
  call.text = std::string(text);
  call.textColor = style.normalTextColor;
  state().calls.push_back(std::move(call));
  return state().calls.back();
}
}  // namespace

Skin& skin() {
  return state().skin;
}

void box(const Rect& rect, std::string_view text) {
  record(Call::Kind::Box, rect, text, state().skin.box);
}

void label(const Rect& rect, std::string_view text) {
  record(Call::Kind::Label, rect, text, state().skin.label);
}

float horizontalSlider(const Rect& rect, float value, float min, float max) {
  Call& call = record(Call::Kind::HorizontalSlider, rect, "", state().skin.slider);
  call.value = value;
  call.min = min;
  call.max = max;
  float result = value;
  if (auto injected = state().take(rect)) {
    // std::clamp needs ordered bounds, so a reversed range is sorted first: with min 10 and max 0,
    // an injected 12 becomes 10. A value that wasn't injected is returned unclamped.
    result = std::clamp(*injected, std::min(min, max), std::max(min, max));
    // The flag is raised but not lowered here, so one change among several controls stays visible
    // until setChanged(false) or the next frame.
    if (result != value) state().changed = true;
  }
  state().calls.back().result = result;
  return result;
}

bool toggle(const Rect& rect, bool value, std::string_view text) {
  Call& call = record(Call::Kind::Toggle, rect, text, state().skin.toggle);
  call.value = value ? 1.0f : 0.0f;
  bool result = value;
  if (auto injected = state().take(rect)) {
    result = *injected != 0.0f;
    if (result != value) state().changed = true;
  }
  state().calls.back().result = result ? 1.0f : 0.0f;
  return result;
}

bool changed() {
  return state().changed;
}

void setChanged(bool changed) {
  state().changed = changed;
}

// This is the live list, which the next beginFrame empties; copy it to keep it longer.
const std::vector<Call>& recorded() {
  return state().calls;
}

void injectSlider(const Rect& rect, float value) {
  state().injections.push_back({rect, value});
}

void injectToggle(const Rect& rect, bool value) {
  state().injections.push_back({rect, value ? 1.0f : 0.0f});
}

}  // namespace engine::Gui
