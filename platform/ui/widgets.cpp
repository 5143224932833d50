/*
 * Works out where widgets sit in 1280 by 720 reference units and runs the behaviour behind labels,
 * buttons, sliders and show transitions. A widget's rectangle is resolved upwards through its
 * parents until it reaches the screen rectangle, which depends on the window size stored per
 * runtime. Presses and slider changes are checked first, then update the selection or the value,
 * and call listeners last.
 */
#include <cmath>

#include "engine/localization.h"
#include "engine/time.h"
#include "engine/tween.h"
#include "engine/ui.h"
#include "platform/runtime.h"

namespace engine {

Color lerp(const Color& a, const Color& b, float t) {
  t = clamp01(t);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

namespace {
constexpr Vec2 kReference{1280, 720};
Ref<SceneObject> g_selected;

// The screen of the running game; every runtime starts with the reference screen.
struct UiScreen : Service {
  explicit UiScreen(Runtime&) {}
  Vec2 pixels = kReference;
};
}  // namespace

// Recurses through the nearest ancestor that has a UiRect, skipping objects without one; a widget
// with no such ancestor is placed in the whole screen.
Vec4 UiRect::screenRect() const {
  Vec4 parentRect = Ui::screenRect();
  for (SceneObject* p = object().parent(); p; p = p->parent()) {
    if (auto* rect = p->component<UiRect>()) {
      parentRect = rect->screenRect();
      break;
    }
  }
  const Vec2 origin{parentRect.x, parentRect.y};
  const Vec2 extent{parentRect.z, parentRect.w};
  const Vec2 cornerMin = origin + extent * anchorMin;
  const Vec2 cornerMax = origin + extent * anchorMax;
  // With anchors apart the size is what the widget adds to the span between them.
  const Vec2 finalSize = anchorMax == anchorMin ? size : cornerMax - cornerMin + size;
  // In a 1280 by 720 parent at the origin, with anchors and pivot at 0.5, size 200 by 100 and no
  // offset, the pivot lands on (640, 360) and the bottom-left corner on (540, 310).
  const Vec2 anchorPoint = cornerMin + (cornerMax - cornerMin) * pivot;
  const Vec2 pivotPoint = anchorPoint + anchoredPosition;
  const Vec2 bottomLeft = pivotPoint - finalSize * pivot;
  return {bottomLeft.x, bottomLeft.y, finalSize.x, finalSize.y};
}

namespace {
// One pass, so that a figure that itself reads like "{1}" is left as it is.
std::string withArguments(const std::string& text, const std::vector<std::string>& arguments) {
  std::string out;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const std::size_t close = text[at] == '{' ? text.find('}', at) : std::string::npos;
    const std::string inside =
        close == std::string::npos ? "" : text.substr(at + 1, close - at - 1);
    // One or two digits keep std::stoul within range; a number without an argument, or other text
    // in braces, is copied as it stands.
    const bool figure = !inside.empty() && inside.size() < 3 &&
                        inside.find_first_not_of("0123456789") == std::string::npos &&
                        std::stoul(inside) < arguments.size();
    if (!figure) {
      out += text[at];
      continue;
    }
    out += arguments[std::stoul(inside)];
    at = close;
  }
  return out;
}
}  // namespace

void TextLabel::applyLocalization() {
  if (localizationKey.empty()) return;
  if (auto localized = Localization::text(localizationKey))
    text = withArguments(*localized, localizationArguments);
}

bool Button::press() {
  if (!isActiveAndEnabled() || !interactable || !Ui::interactableInHierarchy(object()))
    return false;
  Ui::setSelected(&object());
  // Listeners may rebind the button while we run them.
  const auto listeners = listeners_;
  for (const auto& listener : listeners) listener();
  return true;
}

float Slider::clampValue(float v) const {
  // Ordering the limits first lets a slider with minValue above maxValue work.
  v = clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
  return wholeNumbers ? std::round(v) : v;
}

void Slider::setValue(float value) {
  const float next = clampValue(value);
  // Compared after clamping, so pushing further past the end of the range calls no listener again.
  if (next == value_) return;
  value_ = next;
  const auto listeners = listeners_;
  for (const auto& listener : listeners) listener(value_);
}

void Slider::setValueWithoutNotify(float value) {
  value_ = clampValue(value);
}

void ShowTransition::onEnabled() {
  shownAt_ = Time::unscaledSinceStart();
}

float ShowTransition::progress() const {
  if (duration <= 0) return 1;
  const auto t = static_cast<float>((Time::unscaledSinceStart() - shownAt_) / duration);
  return Easing::apply(Easing::kOutQuad, clamp01(t));
}

namespace Ui {
Vec4 screenRect() {
  const Vec2 pixels =
      Runtime::exists() ? Runtime::current().service<UiScreen>().pixels : kReference;
  const float scale = std::min(pixels.x / kReference.x, pixels.y / kReference.y);
  const Vec2 size = pixels / scale;
  // What the screen has beyond the reference is split evenly: 1600 by 720 pixels give scale 1 and
  // a corner at (-160, 0).
  const Vec2 corner = (kReference - size) * 0.5f;
  return {corner.x, corner.y, size.x, size.y};
}

void setScreenSize(Vec2 pixels) {
  // At least one pixel each way keeps the scale in screenRect above zero.
  Runtime::current().service<UiScreen>().pixels = glm::max(pixels, Vec2{1, 1});
}

SceneObject* selected() {
  return g_selected.get();
}
void setSelected(SceneObject* object) {
  g_selected = object;
}

bool interactableInHierarchy(const SceneObject& object) {
  for (const SceneObject* o = &object; o; o = o->parent())
    if (auto* group = o->component<GroupOpacity>(); group && !group->interactable) return false;
  return true;
}
}  // namespace Ui

}  // namespace engine
