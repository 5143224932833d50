#pragma once

#include <string>

// Every key the game's own components read or write in the preference store.
namespace PrefKeys {

inline constexpr const char* kOnetime = "Onetime";
inline constexpr const char* kCoins = "coins";
inline constexpr const char* kDiamond = "Diamond";
inline constexpr const char* kUnlockLevel = "UnlockLevel";
inline constexpr const char* kLevelNo = "LevelNo";
inline constexpr const char* kWeaponNo = "WeaponNo";
inline constexpr const char* kMenuSound = "MenuSound";
inline constexpr const char* kGameSound = "GameSound";
inline constexpr const char* kQualityHover = "qualityhover";
inline constexpr const char* kControlsType = "ControlsType";
inline constexpr const char* kDriveside = "Driveside";
inline constexpr const char* kPrivacyPolicyCheck = "Privacypolicycheck";
inline constexpr const char* kFreeCash = "FreeCash";
inline constexpr const char* kIsFreeCash = "IsFreeCash";
inline constexpr const char* kDoubleDailyReward = "DoubleDailyReward";
inline constexpr const char* kTotalEarning = "TotalEarning";
inline constexpr const char* kMyRewardKey = "MY_REWARD_KEY";
inline constexpr const char* kNotificationsSent = "NotificationsSent";
inline constexpr const char* kIsLanguageSelected = "isLanguageSelected";
inline constexpr const char* kSelectedLanguage = "SelectedLanguage";
inline constexpr const char* kRateUs = "RateUs";

// Keys formed at run time.
inline constexpr const char* kCenterSuspension = "CenterSuspension";
inline constexpr const char* kTyreWidth = "TyreWidth";
inline constexpr const char* kTyreRadious = "TyreRadious";
inline constexpr const char* kSuspensionWidth = "SuspensionWidth";
inline constexpr const char* kHowerSelectedSuffix = "HowerSelected";
inline constexpr const char* kGunObjPrefix = "GunObj";

// Info panel i of the garage is named, and its owned flag stored, as "GunObj" + (i + 1).
inline std::string ownedVehicleKey(int storeIndex) {
  return kGunObjPrefix + std::to_string(storeIndex + 1);
}
// Tuning value of one vehicle: the name followed by the vehicle index, no separator.
inline std::string tuningKey(const char* name, int vehicleIndex) {
  return name + std::to_string(vehicleIndex);
}
inline std::string paintSelectionKey(const std::string& panelName) {
  return panelName + kHowerSelectedSuffix;
}

}  // namespace PrefKeys
