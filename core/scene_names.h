#pragma once

// The game's scenes as every folder names them when it loads one or asks which is active.
namespace SceneNames {

inline constexpr const char* kSplash = "Splash";
inline constexpr const char* kMainMenu = "MainMenu";
inline constexpr const char* kTrack = "TrackGamePlay";
inline constexpr const char* kOpenWorld = "Terrain";

}  // namespace SceneNames
