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
  // A soft ring of `haloColor` this many reference pixels wide around the glyphs, fading out
  // at its edge, so the text reads over a busy picture; 0 draws none.
  float haloWidth = 0;
  Color haloColor = Color::clear();
  // A localization key; when set, the label shows the current language's text for it.
  std::string localizationKey;
  // Figures that the localized text places where it says {0}, {1}, ..., so that a text with
  // numbers in it reads in every language and follows a change of language.
  std::vector<std::string> localizationArguments;
  // Shows the current language's text for the key; a key without a text leaves the label as is.
  void applyLocalization();
  void onCreated() override { applyLocalization(); }
};

// How the renderer shapes an image's rectangle without any texture: rounded corners, a soft
// drop shadow under it and a vertical gradient. Lengths are reference pixels.
struct ImageStyle {
  float cornerRadius = 0;
  float shadowBlur = 0;  // 0: no shadow
  Vec2 shadowOffset{0, -6};
  float shadowOpacity = 0.35f;
  // How much lighter the top edge is than the bottom edge, as a fraction of the colour.
  float gradient = 0;
  float outlineWidth = 0;
  Color outlineColor = Color::clear();
  bool operator==(const ImageStyle&) const = default;
  // A plain rectangle, drawn as it is: no rounding, outline or gradient.
  bool isPlain() const { return cornerRadius <= 0 && outlineWidth <= 0 && gradient <= 0; }
};

class Image : public Component {
 public:
  std::shared_ptr<Sprite> sprite;
  Color color = Color::white();
  ImageStyle style;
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

// Marks a full-screen layer that dims the screen under a dialog. However many dialogs are up
// at once, the screen shows one dimming layer, the topmost: the dialogs under it wait unseen
// (and out of the pointer's reach) until it goes.
class ModalShade : public Component {};

// Fades its widget and everything under it in, sliding it up into place, each time it is shown.
// Runs on real time, so paused screens play it too.
class ShowTransition : public Component {
 public:
  float duration = 0.18f;
  float slide = 12;  // reference pixels
  void onEnabled() override;
  // 0 when just shown, 1 once settled (eased).
  float progress() const;

 private:
  double shownAt_ = -1e9;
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
  // How a slider without child objects of its own is drawn: a rounded track, the part of it up
  // to the value filled, and a round knob.
  Color trackColor{0.2f, 0.2f, 0.22f, 0.9f};
  Color fillColor{0.95f, 0.6f, 0.1f, 1};
  Color knobColor = Color::white();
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
// The whole screen in reference pixels. The 1280 by 720 reference is scaled uniformly to fit
// the screen and centred; on a wider or taller screen the rest extends past its edges, so
// widgets anchored to the screen's edges and corners move out with them.
Vec4 screenRect();
// The screen the canvases are laid out for, in pixels (its aspect is what counts).
void setScreenSize(Vec2 pixels);
// The widget pressed last.
SceneObject* selected();
void setSelected(SceneObject* object);
bool interactableInHierarchy(const SceneObject& object);
}  // namespace Ui

}  // namespace engine
