/*
 * Maps the theme's constants to what widgets need: a tone to its colour, a kind of widget to its
 * image style and a height to a text size. Panels and buttons share one shadowed style and differ
 * only in its numbers.
 */
#include "content/ui_theme.h"

namespace content::theme {

engine::Color toneColor(Tone tone) {
  switch (tone) {
    case Tone::Primary:
      return kPrimary;
    case Tone::Confirm:
      return kConfirm;
    case Tone::Danger:
      return kDanger;
    case Tone::Neutral:
      return kNeutral;
    case Tone::Raised:
      // Raised leaves the switch for the return below, which also covers a value outside the enum.
      break;
  }
  return kRaised;
}

namespace {
// A rounded shape lifted off what lies under it by a soft shadow `drop` pixels below it.
engine::ImageStyle lifted(float radius, float blur, float drop, float opacity, float gradient) {
  engine::ImageStyle style;
  style.cornerRadius = radius;
  style.shadowBlur = blur;
  // Y points up, so a downward drop is negative.
  style.shadowOffset = {0, -drop};
  style.shadowOpacity = opacity;
  style.gradient = gradient;
  return style;
}
}  // namespace

engine::ImageStyle panelStyle() {
  return lifted(kPanelRadius, 18, 6, 0.35f, 0.04f);
}

engine::ImageStyle buttonStyle() {
  return lifted(kButtonRadius, 8, 3, 0.3f, 0.1f);
}

engine::ImageStyle chipStyle(float radius) {
  engine::ImageStyle style;
  style.cornerRadius = radius;
  return style;
}

void applyTitleHalo(engine::TextLabel& label) {
  if (label.fontSize < kTitleSize) return;
  // The halo grows with the type: 4.32 pixels at size 48.
  label.haloWidth = label.fontSize * 0.09f;
  label.haloColor = rgb(0x07090C, 0.75f);
}

float buttonTextSize(float height) {
  // Checked from the tallest down, each bound inclusive: 80 and 64 give 26, 48 gives 20 and 47
  // gives 16.
  if (height >= 96) return kHeadingSize;
  if (height >= kButtonHeight) return kButtonSize;
  if (height >= 48) return kBodySize;
  return kSmallSize;
}

}  // namespace content::theme
