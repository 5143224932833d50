/*
 * Turns pointer presses, moves and releases into actions on UI controls. A press finds the topmost
 * element under the point, resolves it to a control and stores that as a capture under the
 * pointer's id. Moves and releases then act on the captured control rather than on whatever lies
 * below the pointer, though a button also needs the release to land on it. Captures hold Refs that
 * are tested before use, because a control may be gone by then.
 */
#include "engine/pointer.h"

#include <map>

#include "engine/input.h"
#include "engine/ui.h"
#include "platform/runtime.h"
#include "platform/ui/ui_layout.h"

namespace engine {
namespace {

// What a pointer went down on, held until it is let go.
struct Capture {
  Ref<SceneObject> target;
  // At most one of button, slider and handler is set; all three stay empty when the hit object has
  // no control above it.
  Ref<Button> button;
  Ref<Slider> slider;
  Ref<PointerHandler> handler;
};

class PointerState : public Service {
 public:
  explicit PointerState(Runtime&) {}
  std::map<int, Capture> captures;
};

PointerState& state() {
  return Runtime::current().service<PointerState>();
}

// Buttons and sliders are not asked whether they are enabled, so a disabled button still keeps a
// press from what lies behind it.
bool catchesPointer(const SceneObject& object) {
  if (auto* image = object.component<Image>(); image && image->enabled() && image->raycastTarget)
    return true;
  if (auto* raw = object.component<RawImage>(); raw && raw->enabled()) return true;
  return object.component<Button>() || object.component<Slider>() ||
         object.component<PointerHandler>();
}

const UiElement* topmost(const std::vector<UiElement>& elements, Vec2 point) {
  // Later elements are drawn over earlier ones, so the search starts at the end.
  for (auto it = elements.rbegin(); it != elements.rend(); ++it)
    if (it->pressable && catchesPointer(*it->object) && it->contains(point)) return &*it;
  return nullptr;
}

// The control that owns a hit: the hit object or its nearest ancestor with one.
Capture resolve(SceneObject& hit) {
  Capture capture;
  capture.target = &hit;
  // An inactive handler is passed over and the search goes on upwards, while a slider or button
  // ends it in any state. On one object a handler wins over a slider, and a slider over a button.
  for (SceneObject* o = &hit; o; o = o->parent()) {
    if (auto* handler = o->component<PointerHandler>(); handler && handler->isActiveAndEnabled()) {
      capture.handler = handler;
      return capture;
    }
    if (auto* slider = o->component<Slider>()) {
      capture.slider = slider;
      return capture;
    }
    if (auto* button = o->component<Button>()) {
      capture.button = button;
      return capture;
    }
    if (o->component<Canvas>()) break;
  }
  return capture;
}

void dragSlider(Slider& slider, Vec2 point) {
  if (!slider.isActiveAndEnabled() || !slider.interactable ||
      !Ui::interactableInHierarchy(slider.object()))
    return;
  for (const UiElement& element : layoutCanvases()) {
    if (element.object != &slider.object()) continue;
    Vec2 local;
    if (!element.toScreen.invert(point, local) || element.area.z <= 0) return;
    // The point is in the slider's own space here, so a turned slider works too. With area.x 100
    // and width 200, a local x of 150 gives t 0.25; a range of 0 to 10 then gives 2.5.
    const float t = clamp01((local.x - element.area.x) / element.area.z);
    slider.setValue(lerp(slider.minValue, slider.maxValue, t));
    return;
  }
}

}  // namespace

namespace Pointer {

SceneObject* hit(Vec2 point) {
  const auto elements = layoutCanvases();
  const UiElement* found = topmost(elements, point);
  return found ? found->object : nullptr;
}

std::optional<Vec2> pressPoint(const SceneObject& object) {
  auto* button = object.component<Button>();
  if (!button || !button->isActiveAndEnabled() || !button->interactable ||
      !Ui::interactableInHierarchy(object))
    return std::nullopt;
  const auto elements = layoutCanvases();
  for (const UiElement& element : elements) {
    if (element.object != &object) continue;
    const Vec2 centre = element.toScreen.apply(
        {element.area.x + element.area.z / 2, element.area.y + element.area.w / 2});
    // Something else may cover the centre, so the point is returned only if a press there would
    // resolve to this very button.
    const UiElement* top = topmost(elements, centre);
    if (top && resolve(*top->object).button.get() == button) return centre;
    return std::nullopt;
  }
  return std::nullopt;
}

void down(int id, Vec2 point) {
  Input::noteDevice(InputDevice::Pointer);
  SceneObject* target = hit(point);
  Capture capture = target ? resolve(*target) : Capture{};
  // A press on nothing stores an empty capture, so sliding onto a control afterwards does not grab
  // it.
  state().captures[id] = capture;
  if (capture.slider) dragSlider(*capture.slider, point);
  if (PointerHandler* handler = capture.handler.get()) handler->onPointerDown(point);
}

void move(int id, Vec2 point) {
  auto it = state().captures.find(id);
  if (it == state().captures.end()) return;
  if (Slider* slider = it->second.slider.get()) dragSlider(*slider, point);
  if (PointerHandler* handler = it->second.handler.get(); handler && handler->isActiveAndEnabled())
    handler->onPointerDrag(point);
}

void up(int id, Vec2 point) {
  auto& captures = state().captures;
  auto it = captures.find(id);
  if (it == captures.end()) return;
  // Copied and erased before any handler runs, since game code called below may change the map.
  const Capture capture = it->second;
  captures.erase(it);
  if (PointerHandler* handler = capture.handler.get(); handler && handler->isActiveAndEnabled())
    handler->onPointerUp();
  // A press counts only when let go over the button it started on.
  if (Button* button = capture.button.get()) {
    SceneObject* over = hit(point);
    if (over && resolve(*over).button.get() == button) button->press();
  }
}

void cancelAll() {
  // Taken out first, so the handlers run with no captures left. Buttons are let go without being
  // pressed.
  auto captures = std::move(state().captures);
  state().captures.clear();
  for (auto& [id, capture] : captures)
    if (PointerHandler* handler = capture.handler.get(); handler && handler->isActiveAndEnabled())
      handler->onPointerUp();
}

bool holds(const SceneObject& object) {
  for (const auto& [id, capture] : state().captures)
    if (capture.target.get() == &object || (capture.button && &capture.button->object() == &object))
      return true;
  return false;
}

}  // namespace Pointer
}  // namespace engine
