/*
 * Builds a banner from scene objects: a root canvas covering the screen, a panel that acts as a
 * button, a coloured strip at its left and a text label. Pressing the panel or the timer started
 * in `onStart` deactivates the root, which hides the whole banner without destroying it.
 */
#include "platform/store/store_notice.h"

#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/ui.h"

namespace engine {

namespace {
// The interface theme's panel (#1E252E at 92 %) with a danger-coloured edge (#D9483B).
constexpr Color kPanel{30 / 255.0f, 37 / 255.0f, 46 / 255.0f, 0.92f};
constexpr Color kDanger{217 / 255.0f, 72 / 255.0f, 59 / 255.0f, 1.0f};
constexpr Vec2 kPanelSize{1040, 88};
constexpr float kTopMargin = 16;
constexpr float kEdgeWidth = 8;
constexpr float kTextSize = 20;
constexpr float kCornerRadius = 14;

// Both anchors share one point, so the object keeps the given size instead of stretching with its
// parent.
UiRect& place(SceneObject& object, Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size) {
  auto& rect = object.addComponent<UiRect>();
  rect.anchorMin = rect.anchorMax = anchor;
  rect.pivot = pivot;
  rect.anchoredPosition = position;
  rect.size = size;
  return rect;
}
}  // namespace

void StoreNotice::onStart() {
  callLater("hide", kSeconds, [this] { object().setActive(false); });
}

void showStoreNotice(Scene& kept, const std::string& text) {
  SceneObject& root = kept.createObject("StoreNotice");
  // Above every scene's own canvases.
  root.addComponent<Canvas>().sortOrder = 1000;
  UiRect& screen = root.addComponent<UiRect>();
  screen.anchorMin = {0, 0};
  screen.anchorMax = {1, 1};
  screen.size = {0, 0};
  root.addComponent<StoreNotice>();

  SceneObject& panel = root.createChild("StoreNoticePanel");
  // Anchor and pivot are both at the top centre, so the offset leaves a gap of 16 above the panel.
  place(panel, {0.5f, 1}, {0.5f, 1}, {0, -kTopMargin}, kPanelSize);
  Image& plate = panel.addComponent<Image>();
  plate.color = kPanel;
  plate.style.cornerRadius = kCornerRadius;
  plate.style.shadowBlur = 18;
  // The lambda holds a reference to `root`, so the root object must stay alive as long as this
  // button can be pressed.
  panel.addComponent<Button>().addListener([&root] { root.setActive(false); });

  SceneObject& edge = panel.createChild("StoreNoticeEdge");
  place(edge, {0, 0.5f}, {0, 0.5f}, {0, 0}, {kEdgeWidth, kPanelSize.y});
  Image& mark = edge.addComponent<Image>();
  mark.color = kDanger;
  mark.style.cornerRadius = kEdgeWidth / 2;

  SceneObject& label = panel.createChild("StoreNoticeText");
  // The label is 1040 - 32 = 1008 wide and shifted right by 4, so it spans 20 to 1028 across the
  // panel: a gap of 12 after the strip and 12 at the right.
  place(label, {0.5f, 0.5f}, {0.5f, 0.5f}, {kEdgeWidth / 2, 0},
        {kPanelSize.x - 4 * kEdgeWidth, kPanelSize.y});
  TextLabel& words = label.addComponent<TextLabel>();
  words.text = text;
  words.fontSize = kTextSize;
}

}  // namespace engine
