#pragma once

#include <array>
#include <cstdint>

class AdsLoader;

// Four network numbers tried in rotation by one placement: 0 AdMob, 1 AppLovin, 2 Vexo Ads,
// 3 ironSource; any other number is a network that never has an ad.
using AdSequence = std::array<std::int32_t, 4>;

// A full-screen ad placement of the orchestrator.
struct AdPlacement {
  // Its operation's name: the log of its counter and of a failure.
  const char* name;
  // How the counter's log line names it.
  const char* counterName;
  // How the parse's log line names its sequence.
  const char* sequenceName;
  AdSequence AdsLoader::*sequence;
  std::int32_t AdsLoader::*counter;
  // Rewarded placements run the video order; the others the interstitial order.
  bool rewarded;
};

enum class AdPlacementId {
  MainMenu,
  PauseMenu,
  PauseRestart,
  PauseHome,
  GameOverHome,
  GameOverNext,
  GameOverRestart,
  FreeCash,
};

// In the order of the remote "AdsSequence" text, which holds four numbers for each placement
// in turn: this order is a wire format shared with the remote settings, so a placement is only
// ever added at the end.
extern const std::array<AdPlacement, 8> kAdPlacements;

const AdPlacement& adPlacement(AdPlacementId id);
