#pragma once

// The AppLovin plugin's event-tracking vocabulary. The game sends no AppLovin events today;
// the names are kept so that a screen that starts to can use the plugin's own words.
struct AppLovinEvents {
  struct Types {
    static constexpr const char* UserLoggedIn = "login";
    static constexpr const char* UserCreatedAccount = "registration";
    static constexpr const char* UserCompletedTutorial = "tutorial";
    static constexpr const char* UserCompletedLevel = "level";
    static constexpr const char* UserCompletedAchievement = "achievement";
    static constexpr const char* UserSpentVirtualCurrency = "vcpurchase";
    static constexpr const char* UserCompletedInAppPurchase = "iap";
    static constexpr const char* UserSentInvitation = "invite";
    static constexpr const char* UserSharedLink = "share";
  };
  struct Parameters {
    static constexpr const char* UserAccountIdentifier = "user_id";
    static constexpr const char* CompletedLevelIdentifier = "level_id";
    static constexpr const char* CompletedAchievementIdentifier = "achievement_id";
    static constexpr const char* VirtualCurrencyAmount = "vcpurchase_amount";
    static constexpr const char* VirtualCurrencyName = "vcpurchase_name";
    static constexpr const char* ProductIdentifier = "product_id";
    static constexpr const char* RevenueAmount = "amount";
    static constexpr const char* RevenueCurrency = "currency";
  };
};
