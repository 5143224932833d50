#include <cmath>

#include "engine/localization.h"
#include "engine/ui.h"
#include "platform/runtime.h"

namespace engine {

Color lerp(const Color& a, const Color& b, float t) {
  t = clamp01(t);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

namespace {
constexpr Vec4 kReferenceScreen{0, 0, 1280, 720};
Ref<SceneObject> g_selected;
}  // namespace

Vec4 UiRect::screenRect() const {
  Vec4 parentRect = kReferenceScreen;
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
  const Vec2 anchorPoint = cornerMin + (cornerMax - cornerMin) * pivot;
  const Vec2 pivotPoint = anchorPoint + anchoredPosition;
  const Vec2 bottomLeft = pivotPoint - finalSize * pivot;
  return {bottomLeft.x, bottomLeft.y, finalSize.x, finalSize.y};
}

void TextLabel::applyLocalization() {
  if (localizationKey.empty()) return;
  if (auto localized = Localization::text(localizationKey)) text = *localized;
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
  v = clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
  return wholeNumbers ? std::round(v) : v;
}

void Slider::setValue(float value) {
  const float next = clampValue(value);
  if (next == value_) return;
  value_ = next;
  const auto listeners = listeners_;
  for (const auto& listener : listeners) listener(value_);
}

void Slider::setValueWithoutNotify(float value) {
  value_ = clampValue(value);
}

namespace Ui {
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
