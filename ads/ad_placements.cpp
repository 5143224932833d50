/*
 * One table ties each placement to its log names, its four-number sequence and its try counter.
 * The last two are pointers to members of AdsLoader, so the table holds no state and the loader
 * applies them to itself.
 */
#include "ads/ad_placements.h"

#include "ads/ads_loader.h"

const std::array<AdPlacement, 8> kAdPlacements = {{
    {"MainMenu_Ads", "MainMenu_Ads", "MainMenuSequence", &AdsLoader::MainMenuSequence,
     &AdsLoader::MainMenu_Ads_Counter, false},
    {"PauseMenuAds", "PauseMenuAds", "PauseMenuSequence", &AdsLoader::PauseMenuSequence,
     &AdsLoader::PauseMenuAds_Counter, false},
    {"Pause_RestartAds", "Pause_RestartAds", "PauseRestartSequence",
     &AdsLoader::PauseRestartSequence, &AdsLoader::Pause_RestartAds_Counter, false},
    {"Pause_HomeAds", "Pause_HomeAds", "PauseHomeSequence", &AdsLoader::PauseHomeSequence,
     &AdsLoader::Pause_HomeAds_Counter, false},
    {"GameOver_HomeAds", "GameOver_HomeAds", "GameOverHomeSequence",
     &AdsLoader::GameOverHomeSequence, &AdsLoader::GameOver_HomeAds_Counter, false},
    {"GameOver_NextAds", "GameOver_NextAds", "GameOverNextSequence",
     &AdsLoader::GameOverNextSequence, &AdsLoader::GameOver_NextAds_Counter, false},
    {"GameOver_RestartAds", "GameOver_RestartAds", "GameOverRestartSequence",
     &AdsLoader::GameOverRestartSequence, &AdsLoader::GameOver_RestartAds_Counter, false},
    {"FreeCash", "Free Cash", "FreeCashSequence", &AdsLoader::FreeCashSequence,
     &AdsLoader::FreeCash_Counter, true},
}};

// The enum value is the row index and is not range checked, so the rows must keep the enum's
// order: GameOverHome is 4 and yields the fifth row.
const AdPlacement& adPlacement(AdPlacementId id) {
  return kAdPlacements[static_cast<std::size_t>(id)];
}
