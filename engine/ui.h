#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/color.h"
#include "engine/component.h"
#include "engine/math.h"
#include "engine/texture.h"

namespace engine {

// Rectangle of a widget inside its parent's rectangle, at the 1280 by 720 reference layout.
// Anchors and pivot are fractions of the parent; the anchored position and size are in
// reference pixels. Scale and rotation come from the object's transform.
class UiRect : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0, 0};
  Vec2 size{100, 100};
  // Rectangle in reference pixels (x, y of the bottom-left corner, width, height), with the
  // parent chain's rectangles resolved; the root is the reference screen.
  Vec4 screenRect() const;
};

// Screen-space canvas root: widgets under it are drawn over the 3D view in hierarchy order.
class Canvas : public Component {
 public:
  int sortOrder = 0;
};

enum class TextAlign { Left, Center, Right };

class TextLabel : public Component {
 public:
  std::string text;
  Color color = Color::white();
  float fontSize = 24;
  TextAlign align = TextAlign::Center;
  // A localization key; when set, the label shows the current language's text for it.
  std::string localizationKey;
  // Shows the current language's text for the key; a key without a text leaves the label as is.
  void applyLocalization();
  void onCreated() override { applyLocalization(); }
};

class Image : public Component {
 public:
  std::shared_ptr<Sprite> sprite;
  Color color = Color::white();
  // Fraction of the image drawn, 0 to 1, filled from the left.
  float fillAmount = 1;
  bool raycastTarget = true;
};

class RawImage : public Component {
 public:
  std::shared_ptr<Texture> texture;
  Color color = Color::white();
  Vec4 uvRect{0, 0, 1, 1};
};

// Multiplies the opacity of everything under its object; can block presses below it.
class GroupOpacity : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksPresses = true;
};

class Button : public Component {
 public:
  bool interactable = true;
  void addListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
  void clearListeners() { listeners_.clear(); }
  std::size_t listenerCount() const { return listeners_.size(); }
  // The same path for a pointer, a scenario and a test: ignored unless the button is active,
  // interactable and not under a group that blocks it.
  bool press();

 private:
  std::vector<std::function<void()>> listeners_;
};

class Slider : public Component {
 public:
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  bool interactable = true;
  float value() const { return value_; }
  // Clamps (and rounds for whole numbers); listeners hear only a real change.
  void setValue(float value);
  void setValueWithoutNotify(float value);
  void addListener(std::function<void(float)> listener) {
    listeners_.push_back(std::move(listener));
  }

 private:
  float clampValue(float v) const;
  float value_ = 0;
  std::vector<std::function<void(float)>> listeners_;
};

namespace Ui {
// The widget pressed last.
SceneObject* selected();
void setSelected(SceneObject* object);
bool interactableInHierarchy(const SceneObject& object);
}  // namespace Ui

}  // namespace engine
