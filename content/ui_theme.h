#pragma once

#include "engine/color.h"
#include "engine/ui.h"

// The interface's one theme (docs/interface-theme.md): every widget the content builds takes
// its colours, type sizes, corners, shadows and spacing from here. Sizes are reference pixels
// of the 1280 by 720 layout.
namespace content::theme {

constexpr engine::Color rgb(unsigned hex, float alpha = 1) {
  return {static_cast<float>((hex >> 16) & 0xFF) / 255.0f,
          static_cast<float>((hex >> 8) & 0xFF) / 255.0f, static_cast<float>(hex & 0xFF) / 255.0f,
          alpha};
}

// Colours.
inline constexpr engine::Color kPanel = rgb(0x1E252E, 0.92f);
inline constexpr engine::Color kRaised = rgb(0x2B3440);  // cards and wells inside a panel
inline constexpr engine::Color kScreen = rgb(0x141A21);  // opaque full-screen backdrops
inline constexpr engine::Color kShade = rgb(0x07090C, 0.62f);
inline constexpr engine::Color kPrimary = rgb(0xF29A1D);
inline constexpr engine::Color kConfirm = rgb(0x3FA84C);
inline constexpr engine::Color kDanger = rgb(0xD9483B);
inline constexpr engine::Color kNeutral = rgb(0x5A6270);
inline constexpr engine::Color kText = rgb(0xFFFFFF);
inline constexpr engine::Color kTextSecondary = rgb(0xC9D1D9);
inline constexpr engine::Color kGold = rgb(0xFFC83A);
inline constexpr engine::Color kGem = rgb(0x5CD3FF);
inline constexpr engine::Color kTrack = rgb(0x0E1217, 0.7f);  // empty part of bars and sliders

// Type scale.
inline constexpr float kTitleSize = 48;
inline constexpr float kHeadingSize = 34;
inline constexpr float kButtonSize = 26;
inline constexpr float kBodySize = 20;
inline constexpr float kSmallSize = 16;

// Shapes and spacing.
inline constexpr float kSpacing = 8;  // every gap is a multiple of it
inline constexpr float kPanelRadius = 14;
inline constexpr float kButtonRadius = 12;
inline constexpr float kChipRadius = 8;
inline constexpr float kButtonHeight = 64;
inline constexpr float kLargeButtonHeight = 80;

// Motion: panels fade in and rise into place when shown.
inline constexpr float kShowSeconds = 0.18f;
inline constexpr float kShowSlide = 12;

// What a button says it does, by its colour.
enum class Tone { Primary, Confirm, Danger, Neutral, Raised };
engine::Color toneColor(Tone tone);

// Panels: rounded, with a soft shadow under them.
engine::ImageStyle panelStyle();
// Buttons: rounded, a gentle top-lit gradient and a short shadow.
engine::ImageStyle buttonStyle();
// Small rounded marks, chips and wells inside panels; no shadow.
engine::ImageStyle chipStyle(float radius = kChipRadius);
// Titles (type of kTitleSize and up) stand over the 3D scene, so they carry a dark halo;
// smaller text sits on panels and needs none.
void applyTitleHalo(engine::TextLabel& label);
// The type size of a button's label for its height.
float buttonTextSize(float height);

}  // namespace content::theme
