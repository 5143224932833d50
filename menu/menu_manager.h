#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/component.h"
#include "engine/ui.h"

// The controller of the main menu scene: restores the menu from the preference store, runs the
// first-start initialisation, and offers the menu's and the garage's button handlers.
class Menu_Manager : public engine::Component {
 public:
  template <class T>
  using Ref = engine::Ref<T>;
  using Object = Ref<engine::SceneObject>;

  static inline Ref<Menu_Manager> instance;

  std::vector<Object> LevelBtn;
  std::vector<Object> StoreObject;
  std::vector<Object> InfoPanel;
  // By garage index: true where the vehicle is bought with diamonds rather than coins. Authored
  // with the vehicles, so the menu never decides a vehicle's currency itself.
  std::vector<bool> PricedInDiamonds;
  Ref<engine::TextLabel> coins;
  Object MenuSoundOn;
  Object MenuSoundOff;
  Object GameSoundOn;
  Object GameSoundOff;
  Object Lock;
  Object Buybtn;
  Object SelectBtn;
  Object NoCash;
  Object NoCash1;
  Object Levelbtnnextbtn;
  Object UnlockAllDialog;
  Object PrivacyPolicyDialog;
  Object BuyConfirmationDialog;
  Object BuyConfirmationDialog1;
  Ref<engine::AudioSource> MenuMusic;
  Ref<engine::AudioSource> clicksoundaudio;
  Object levelcontest;
  Object StoreRightbtn;
  Object StoreLeftbtn;
  Object LevelSelectionPanel;
  Ref<engine::TextLabel> shoppanelearning;
  Ref<engine::AudioSource> oceansound;
  Object nativeadsdia;
  Ref<engine::TextLabel> DiamondTxt;
  std::vector<Object> QualityHower;
  Object SteeringHower;
  Object LeftRightHower;
  Object levelselection;
  Object BuyText;
  std::int32_t mode = 0;
  Object Loading;
  Object Loading1;
  std::int32_t number = 0;
  std::int32_t GunCounter = 0;
  std::int32_t price = 0;
  bool exitcheck = false;
  // The back buttons of the sub-panels and dialogs, topmost first: the back key presses the
  // first one shown, and arms the exit only when none is (the main panel).
  std::vector<Object> BackButtons;

  void onCreated() override;
  void onStart() override;
  void onFrame() override;

  // Main menu.
  void StartFunctionCall();
  void FreeMode();
  void MissionMode();
  void ModePlay();
  void LevelBtnFunc();
  void LevelBtnnext();
  void hoverOff();
  void levelback();
  void playbtnfunc();
  void SteeringFunction();
  void ButtonFuction();
  void Qualitybtn(int i);
  void MenusoundOFF();
  void MenusoundOn();
  void GameSoundOFF();
  void GameSoundON();
  void ClickSound();
  void PrivacyPolicyAcceptbtn();
  void privacypolicyBtn();
  void MoreGameBtn();
  void RateUSBtn();
  void Coins_Reward();
  void ShowRewardedVideo();
  void LoadingOff();
  void waitfor3secexit();
  void Quityes();
  void PlayBtn();
  void StoreBtn();
  void PlayAds();

  // Garage.
  void LeftBtn();
  void Rightbtn();
  void BuyBtnFunc();
  void BuyConfirm();
  void BuyConfirmDiamond();
  void SelectionBtn();
  void Nocashwait();
  void storebackbtn();
  void StoreNextads();

 private:
  void restoreSettings();
  void muteEffects(bool muted);
  void markCurrentLevel(int unlockLevel);
  void handleBackKey();
  void showStoreEntry(int index);
  void showOwnership();
  engine::TextLabel* priceLabel(int index) const;
  bool pricedInDiamonds(int index) const;
  static constexpr float kShortOfMoneySeconds = 3;
  void showShortOfMoney(Object& notice);
  void confirmPurchase(const char* balanceKey, Ref<engine::TextLabel>& balanceLabel,
                       Object& dialog);
};
