/*
 * Turns the canvases under the scene roots into one flat list of elements in drawing order, each
 * with its area, map to the screen, opacity and whether it can be pressed. The canvases are
 * sorted, then each tree is walked parent before child, handing map, opacity and pressability
 * down. Searches for what lies on top therefore run from the end of the list. UiViewport converts
 * between window pixels and the fixed reference size.
 */
#include "platform/ui/ui_layout.h"

#include <algorithm>

#include "engine/scenes.h"

namespace engine {

Vec2 Affine2::apply(Vec2 p) const {
  const glm::vec3 r = m * glm::vec3(p, 1.0f);
  return {r.x, r.y};
}

bool Affine2::invert(Vec2 p, Vec2& out) const {
  const float det = glm::determinant(m);
  // A scale of 0 on one axis leaves no inverse; out is then untouched, and contains treats the
  // point as a miss.
  if (std::abs(det) < 1e-9f) return false;
  const glm::vec3 r = glm::inverse(m) * glm::vec3(p, 1.0f);
  out = {r.x, r.y};
  return true;
}

bool UiElement::contains(Vec2 point) const {
  Vec2 local;
  if (!toScreen.invert(point, local)) return false;
  return local.x >= area.x && local.x <= area.x + area.z && local.y >= area.y &&
         local.y <= area.y + area.w;
}

// Goes round the rectangle, so neighbours in the array share an edge; coversTheScreen depends on
// this order.
void UiElement::corners(Vec2 out[4]) const {
  out[0] = toScreen.apply({area.x, area.y});
  out[1] = toScreen.apply({area.x + area.z, area.y});
  out[2] = toScreen.apply({area.x + area.z, area.y + area.w});
  out[3] = toScreen.apply({area.x, area.y + area.w});
}

namespace {

// The object's own move, turn and scale about its pivot point, seen face on.
Affine2 localMap(const SceneObject& object, const Vec4& area, Vec2 pivot) {
  const Transform& t = object.transform();
  const glm::mat3 rotation = glm::mat3_cast(t.localRotation());
  const Vec3 s = t.localScale();
  glm::mat3 linear(1.0f);
  // Keeps only the x and y of each turned axis: a turn of 60 degrees about the y axis halves the
  // width, without perspective.
  linear[0] = glm::vec3(Vec2(rotation[0]) * s.x, 0);
  linear[1] = glm::vec3(Vec2(rotation[1]) * s.y, 0);
  const Vec2 p{area.x + area.z * pivot.x, area.y + area.w * pivot.y};
  const Vec2 moved = p + Vec2(t.localPosition());
  glm::mat3 m = linear;
  // Chosen so that the pivot lands on moved. With scale 2, the pivot at x 100 and no local move,
  // the shift is 100 - 200 = -100, and 100 maps back to 100.
  m[2] = glm::vec3(moved - Vec2(linear * glm::vec3(p, 0)), 1);
  return {m};
}

// A widget being shown fades in and rises into place.
Affine2 showing(const SceneObject& object, const Affine2& map, float& alpha) {
  auto* transition = object.component<ShowTransition>();
  if (!transition || !transition->enabled()) return map;
  const float progress = transition->progress();
  alpha *= progress;
  glm::mat3 rise(1.0f);
  // A slide of 40 at progress 0.25 starts the widget 30 lower; at 1 it is in place.
  rise[2].y = -transition->slide * (1 - progress);
  return {map.m * rise};
}

struct Walk {
  std::vector<UiElement>& out;
  void visit(SceneObject& object, const Affine2& parentMap, float alpha, bool pressable) {
    if (!object.activeInHierarchy() || object.isPendingDestroy()) return;
    if (auto* group = object.component<GroupOpacity>(); group && group->enabled()) {
      // Opacity multiplies down the tree: 0.5 inside 0.5 gives 0.25. Once one group has
      // blocksPresses off, no group below it can make its children pressable again.
      alpha *= group->alpha;
      pressable = pressable && group->blocksPresses;
    }
    Affine2 map = showing(object, parentMap, alpha);
    if (auto* rect = object.component<UiRect>()) {
      UiElement element;
      element.object = &object;
      element.rect = rect;
      element.area = rect->screenRect();
      // The object's own map applies before its ancestors', and the children get the product, so
      // turning a parent turns its whole subtree.
      map.m = map.m * localMap(object, element.area, rect->pivot).m;
      element.toScreen = map;
      element.alpha = alpha;
      element.pressable = pressable;
      out.push_back(element);
    }
    for (std::size_t i = 0; i < object.childCount(); ++i)
      visit(object.child(i), map, alpha, pressable);
  }
};

void collectCanvases(SceneObject& object, std::vector<Canvas*>& out) {
  if (!object.activeInHierarchy()) return;
  if (auto* canvas = object.component<Canvas>(); canvas && canvas->enabled()) {
    out.push_back(canvas);
    return;  // a canvas inside a canvas draws as part of it
  }
  for (std::size_t i = 0; i < object.childCount(); ++i) collectCanvases(object.child(i), out);
}

bool isShade(const UiElement& element) {
  auto* shade = element.object->component<ModalShade>();
  return shade && shade->enabled();
}

// Dialogs stacked on dialogs: only the topmost dims the screen, and what lies between the lowest
// shade and it waits unseen.
void keepTopmostShade(std::vector<UiElement>& elements) {
  const auto lowest = std::find_if(elements.begin(), elements.end(), isShade);
  if (lowest == elements.end()) return;
  // base() is one past the shade found, hence the minus one. With shades at 3 and 7, elements 3 to
  // 6 go; with a single shade the range is empty.
  const auto topmost = std::find_if(elements.rbegin(), elements.rend(), isShade).base() - 1;
  elements.erase(lowest, topmost);
}

bool covers(const Vec4& outer, const Vec4& inner) {
  return outer.x <= inner.x && outer.y <= inner.y && outer.x + outer.z >= inner.x + inner.z &&
         outer.y + outer.w >= inner.y + inner.w;
}

// A yes lets firstShown skip everything earlier in the list, so anything but a plain, opaque,
// completely filled image gets a no.
bool coversTheScreen(const UiElement& e) {
  auto* image = e.object->component<Image>();
  if (!image || !image->enabled() || image->sprite || !image->style.isPlain()) return false;
  if (image->color.a * e.alpha < 1 || image->fillAmount < 1) return false;
  Vec2 c[4];
  e.corners(c);
  const Vec2 low = glm::min(glm::min(c[0], c[1]), glm::min(c[2], c[3]));
  const Vec2 high = glm::max(glm::max(c[0], c[1]), glm::max(c[2], c[3]));
  // A turned rectangle has a bounding box larger than itself, which would claim corners it does
  // not cover.
  const bool square = c[0].y == c[1].y && c[0].x == c[3].x;
  return square && covers({low.x, low.y, high.x - low.x, high.y - low.y}, Ui::screenRect());
}

}  // namespace

std::size_t firstShown(const std::vector<UiElement>& elements) {
  for (std::size_t i = elements.size(); i-- > 0;)
    if (coversTheScreen(elements[i])) return i;
  return 0;
}

// With a full cover at 2 and a shade at 5 this gives 5; with no shade from 2 onwards it gives 2.
std::size_t firstReachable(const std::vector<UiElement>& elements) {
  const std::size_t shown = firstShown(elements);
  for (std::size_t i = elements.size(); i-- > shown;)
    if (isShade(elements[i])) return i;
  return shown;
}

namespace {

void findTopmostShade(const SceneObject& object, const SceneObject*& shade) {
  if (!object.activeInHierarchy() || object.isPendingDestroy()) return;
  // Overwritten by each later shade in drawing order, so the topmost one remains.
  if (auto* mark = object.component<ModalShade>(); mark && mark->enabled()) shade = &object;
  for (std::size_t i = 0; i < object.childCount(); ++i) findTopmostShade(object.child(i), shade);
}

std::vector<Canvas*> canvasesInDrawingOrder() {
  std::vector<Canvas*> canvases;
  for (SceneObject* root : Scenes::rootObjects()) collectCanvases(*root, canvases);
  // Stable, so canvases with equal sortOrder keep the order in which they were found.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](auto* a, auto* b) { return a->sortOrder < b->sortOrder; });
  return canvases;
}

}  // namespace

const SceneObject* topmostShade() {
  const SceneObject* shade = nullptr;
  for (Canvas* canvas : canvasesInDrawingOrder()) findTopmostShade(canvas->object(), shade);
  return shade;
}

std::vector<UiElement> layoutCanvases() {
  std::vector<UiElement> elements;
  Walk walk{elements};
  for (Canvas* canvas : canvasesInDrawingOrder())
    walk.visit(canvas->object(), Affine2{}, 1.0f, true);
  keepTopmostShade(elements);
  return elements;
}

UiViewport UiViewport::fit(Vec2 windowPixels) {
  UiViewport v;
  // At least one pixel each way keeps scale above zero, since toReference divides by it.
  v.window = glm::max(windowPixels, Vec2{1, 1});
  // The smaller ratio fits the whole reference area in the window, and the rest is split evenly on
  // both sides. If the reference were 100 by 100, a window of 300 by 200 would give scale 2 and
  // offset 50, 0.
  v.scale = std::min(v.window.x / kReferenceSize.x, v.window.y / kReferenceSize.y);
  v.offset = (v.window - kReferenceSize * v.scale) * 0.5f;
  return v;
}

Vec2 UiViewport::toWindow(Vec2 reference) const {
  // Reference y grows upwards and window y downwards, hence the flip; toReference undoes the same
  // steps.
  return {offset.x + reference.x * scale, offset.y + (kReferenceSize.y - reference.y) * scale};
}

Vec2 UiViewport::toReference(Vec2 windowPixel) const {
  return {(windowPixel.x - offset.x) / scale,
          kReferenceSize.y - (windowPixel.y - offset.y) / scale};
}

}  // namespace engine
