/*
 * Runs the garage: browsing vehicles, buying them and choosing one. `GunCounter` is the index
 * shared by the models, info panels and currency flags, and each info panel's object name doubles
 * as the preference key for ownership. A purchase takes two steps: BuyBtnFunc reads the price from
 * the label into `price` and opens a dialog, then the confirm handler charges that amount. Arrow
 * presses hide all action buttons before showOwnership turns the fitting ones on.
 */
#include "ads/ads_loader.h"
#include "core/loading_manager.h"
#include "core/pref_keys.h"
#include "engine/log.h"
#include "engine/preferences.h"
#include "engine/scenes.h"
#include "menu/menu_manager.h"
#include "menu/menu_widgets.h"

namespace prefs = engine::Preferences;
using namespace PrefKeys;

namespace {
// Must not parse as a number, since BuyBtnFunc takes an unparsable label as nothing to buy.
constexpr const char* kOwnText = "OWN";
}  // namespace

engine::TextLabel* Menu_Manager::priceLabel(int index) const {
  engine::SceneObject* label =
      MenuWidgets::child(MenuWidgets::at(InfoPanel, index), MenuWidgets::kPriceLabel);
  return label ? label->component<engine::TextLabel>() : nullptr;
}

// An index beyond the authored list counts as priced in coins.
bool Menu_Manager::pricedInDiamonds(int index) const {
  return index >= 0 && static_cast<std::size_t>(index) < PricedInDiamonds.size() &&
         PricedInDiamonds[static_cast<std::size_t>(index)];
}

void Menu_Manager::showStoreEntry(int index) {
  for (const auto& model : StoreObject) MenuWidgets::show(model, false);
  for (const auto& panel : InfoPanel) MenuWidgets::show(panel, false);
  MenuWidgets::show(MenuWidgets::at(StoreObject, index), true);
  MenuWidgets::show(MenuWidgets::at(InfoPanel, index), true);
}

// Only switches widgets on, so callers must hide Lock, Buybtn and SelectBtn first.
void Menu_Manager::showOwnership() {
  engine::SceneObject* panel = MenuWidgets::at(InfoPanel, GunCounter);
  if (!panel) return;
  // The panel's name is the key, so renaming a panel in the scene would detach it from its stored
  // ownership.
  if (prefs::getInt(panel->name()) != 0) {
    BuyText = MenuWidgets::child(panel, MenuWidgets::kPriceLabel);
    if (engine::TextLabel* label = priceLabel(GunCounter)) label->text = kOwnText;
    MenuWidgets::show(SelectBtn, true);
  } else {
    MenuWidgets::show(Lock, true);
    MenuWidgets::show(Buybtn, true);
  }
}

void Menu_Manager::LeftBtn() {
  if (GunCounter != 0) {
    MenuWidgets::show(StoreRightbtn, true);
    MenuWidgets::show(Lock, false);
    MenuWidgets::show(Buybtn, false);
    MenuWidgets::show(SelectBtn, false);
    --GunCounter;
    showStoreEntry(GunCounter);
    showOwnership();
    // Other vehicles keep what showOwnership decided. Index 0 goes on to the block below, which
    // overrides it.
    if (GunCounter != 0) return;
  }
  // The first vehicle is always available, whatever its stored flag says.
  MenuWidgets::show(StoreLeftbtn, false);
  MenuWidgets::show(Lock, false);
  MenuWidgets::show(Buybtn, false);
  MenuWidgets::show(SelectBtn, true);
}

void Menu_Manager::Rightbtn() {
  const int count = static_cast<int>(StoreObject.size());
  // The last index is count - 1. With 4 vehicles, a press at index 2 moves to 3, and the check at
  // the end then hides the right arrow.
  if (GunCounter <= count - 2) {
    MenuWidgets::show(StoreLeftbtn, true);
    MenuWidgets::show(Lock, false);
    MenuWidgets::show(Buybtn, false);
    MenuWidgets::show(SelectBtn, false);
    ++GunCounter;
    showStoreEntry(GunCounter);
    if (engine::SceneObject* panel = MenuWidgets::at(InfoPanel, GunCounter))
      engine::Log::info(panel->name() + " " + std::to_string(prefs::getInt(panel->name())));
    showOwnership();
  }
  if (GunCounter > count - 2) MenuWidgets::show(StoreRightbtn, false);
}

void Menu_Manager::BuyBtnFunc() {
  engine::TextLabel* label = priceLabel(GunCounter);
  // The label text is the price itself, so it must be a bare whole number: "5000" parses, "5,000"
  // does not.
  const auto parsed = label ? MenuWidgets::parseNumber(label->text) : std::nullopt;
  // An owned vehicle's label reads "OWN"; there is nothing to buy then.
  if (!parsed) {
    engine::Log::warning("Garage vehicle " + std::to_string(GunCounter) + " has no price");
    return;
  }
  // Kept in the member because the confirm handler runs later, from the dialog.
  price = *parsed;
  const bool diamonds = pricedInDiamonds(GunCounter);
  // A balance equal to the price is enough.
  if (prefs::getInt(diamonds ? kDiamond : kCoins) >= price)
    MenuWidgets::show(diamonds ? BuyConfirmationDialog1 : BuyConfirmationDialog, true);
  else
    showShortOfMoney(diamonds ? NoCash1 : NoCash);
}

// Without this a buy press that cannot be paid did nothing at all.
void Menu_Manager::showShortOfMoney(Object& notice) {
  MenuWidgets::show(notice, true);
  // Each notice stays its whole time, however soon after another it came.
  cancelCall("Nocashwait");
  // One timer serves both notices, so it hides both, whichever was shown.
  callLater("Nocashwait", kShortOfMoneySeconds, [this] {
    Nocashwait();
    MenuWidgets::show(NoCash1, false);
  });
}

void Menu_Manager::confirmPurchase(const char* balanceKey, Ref<engine::TextLabel>& balanceLabel,
                                   Object& dialog) {
  engine::SceneObject* panel = MenuWidgets::at(InfoPanel, GunCounter);
  // Leaves before any write, so a missing panel costs nothing.
  if (!panel) return;
  prefs::setInt(panel->name(), 1);
  // Uses the price BuyBtnFunc stored: a balance of 500 and a price of 300 leave 200.
  const int balance = prefs::getInt(balanceKey) - price;
  prefs::setInt(balanceKey, balance);
  MenuWidgets::setNumber(balanceLabel, balance);
  MenuWidgets::show(Lock, false);
  MenuWidgets::show(Buybtn, false);
  MenuWidgets::show(SelectBtn, true);
  MenuWidgets::show(dialog, false);
  // Replacing the price also makes a further buy press on this vehicle stop at the parse.
  if (engine::TextLabel* label = priceLabel(GunCounter)) label->text = kOwnText;
}

void Menu_Manager::BuyConfirm() {
  confirmPurchase(kCoins, coins, BuyConfirmationDialog);
}

void Menu_Manager::BuyConfirmDiamond() {
  confirmPurchase(kDiamond, DiamondTxt, BuyConfirmationDialog1);
}

void Menu_Manager::SelectionBtn() {
  // Stores the zero-based garage index, not a vehicle name.
  prefs::setInt(kWeaponNo, GunCounter);
}

void Menu_Manager::Nocashwait() {
  MenuWidgets::show(NoCash, false);
}

void Menu_Manager::storebackbtn() {
  MenuWidgets::show(Loading, true);
  // Leaving the garage reloads the active scene, so the menu is rebuilt from the preferences.
  const std::string scene = engine::Scenes::activeSceneName();
  if (LoadingManager::instance) LoadingManager::instance->LoadLevel(scene, scene);
}

void Menu_Manager::StoreNextads() {
  if (AdsLoader::instance) AdsLoader::instance->MainMenu_Ads();
}
