/*
 * Holds the colours as compile-time constants, which the mesh builders mix and scale by light
 * before writing them to vertices.
 */
#pragma once

#include "engine/math.h"

// The scenery's colours, as seen (sRGB), before light: the greens and browns of a late
// afternoon in the hills.
namespace content::art::palette {

// Takes 0xRRGGBB and gives channels in 0..1 with alpha 1; bits above the low 24 are dropped.
// 0x5A4030 becomes 90/255, 64/255 and 48/255, about 0.35, 0.25 and 0.19.
constexpr engine::Vec4 rgb(int hex) {
  return {static_cast<float>((hex >> 16) & 0xff) / 255.0f,
          static_cast<float>((hex >> 8) & 0xff) / 255.0f, static_cast<float>(hex & 0xff) / 255.0f,
          1.0f};
}

inline constexpr engine::Vec4 kBark = rgb(0x5A4030);
inline constexpr engine::Vec4 kBarkDark = rgb(0x3E2C20);
inline constexpr engine::Vec4 kPine = rgb(0x2F5A2E);
inline constexpr engine::Vec4 kPineLight = rgb(0x4C7A3A);
inline constexpr engine::Vec4 kLeaf = rgb(0x5E8A34);
inline constexpr engine::Vec4 kLeafLight = rgb(0x8AAE48);
inline constexpr engine::Vec4 kBush = rgb(0x4F7430);
inline constexpr engine::Vec4 kRock = rgb(0x7D7A74);
// The boulders blend at least 40 percent of `kRock` into this, so it never shows pure there.
inline constexpr engine::Vec4 kRockDark = rgb(0x5E5B56);
inline constexpr engine::Vec4 kWood = rgb(0x8A6A48);
inline constexpr engine::Vec4 kWoodEnd = rgb(0xC9A878);
inline constexpr engine::Vec4 kHay = rgb(0xD2B25E);
inline constexpr engine::Vec4 kHayDark = rgb(0xA88A40);
inline constexpr engine::Vec4 kBarrelRed = rgb(0xB0402E);
inline constexpr engine::Vec4 kBarrelBlue = rgb(0x2E5C96);
inline constexpr engine::Vec4 kSteel = rgb(0xB8B8B8);
inline constexpr engine::Vec4 kSteelDark = rgb(0x6E7276);
inline constexpr engine::Vec4 kWhite = rgb(0xF2F2EE);
inline constexpr engine::Vec4 kBlack = rgb(0x1E1E1E);
inline constexpr engine::Vec4 kSignYellow = rgb(0xF2C21D);
inline constexpr engine::Vec4 kFlagOrange = rgb(0xF29A1D);
inline constexpr engine::Vec4 kWarningYellow = rgb(0xE8B020);
inline constexpr engine::Vec4 kMountain = rgb(0x7F8C8F);
// Distant rock already starts 35 percent of the way from `kMountain` to this colour, so changing
// it also shifts the low slopes.
inline constexpr engine::Vec4 kMountainFar = rgb(0xA9BACB);
inline constexpr engine::Vec4 kSnow = rgb(0xEEF2F4);

}  // namespace content::art::palette
