#include "content/garage_models.h"
#include "content/hud/tuning_panel.h"
#include "content/main_menu_parts.h"
#include "content/menu_data.h"
#include "content/ui_kit.h"
#include "content/vehicles/garage_details.h"
#include "content/vehicles/vehicle_catalog.h"
#include "engine/camera.h"
#include "menu/buy_script.h"
#include "menu/cam_lerp.h"
#include "menu/color_modification.h"

namespace content::main_menu {

using engine::SceneObject;

namespace {
// Children by index: 0 name, 1 price label (the price, or "OWN"), 2 currency, 3 details.
void addInfoPanels(Build& build, SceneObject& garage) {
  const auto& vehicles = vehicleSpecs();
  for (std::size_t i = 0; i < vehicles.size(); ++i) {
    const VehicleSpec& v = vehicles[i];
    const bool diamonds = v.currency == Currency::Diamonds;
    SceneObject& info =
        panel(garage, "GunObj" + std::to_string(i + 1), {400, 150}, {380, 220}, kDark, i == 0);
    label(info, "Name", v.name, {0, 70}, {360, 50}, 34, kAccent);
    label(info, "Price", i == 0 ? "OWN" : std::to_string(v.price), {40, 10}, {200, 50}, 34);
    label(info, "Currency", diamonds ? "GEMS" : "COINS", {-110, 10}, {120, 40}, 22);
    label(info, "Details", garageDetails(v), {0, -60}, {360, 40}, 22);
    build.menu.InfoPanel.emplace_back(info);
    build.menu.PricedInDiamonds.push_back(diamonds);
  }
}

void addPurchaseDialogs(Build& build, SceneObject& garage) {
  Menu_Manager& menu = build.menu;
  auto confirm = [&](const char* name, const char* key, void (Menu_Manager::*yes)()) {
    SceneObject& box = dialog(garage, name, key, {640, 280});
    menuButton(build, box, "YesButton", "common.yes", {-130, -70}, {200, 70}, {call(menu, yes)},
               kGreen);
    menuButton(build, box, "NoButton", "common.no", {130, -70}, {200, 70},
               {show(*box.parent(), false)}, kGrey);
    return box.parent();
  };
  menu.BuyConfirmationDialog =
      confirm("ConfirmCoins", "garage.confirmCoins", &Menu_Manager::BuyConfirm);
  menu.BuyConfirmationDialog1 =
      confirm("ConfirmDiamonds", "garage.confirmDiamonds", &Menu_Manager::BuyConfirmDiamond);
  SceneObject& noCash = dialog(garage, "NoCash", "garage.noCash", {520, 220});
  menuButton(build, noCash, "OkButton", "common.ok", {0, -50}, {200, 70},
             {call(menu, &Menu_Manager::Nocashwait)});
  menu.NoCash = noCash.parent();
  SceneObject& noDiamonds = dialog(garage, "NoCash1", "garage.noDiamonds", {520, 220});
  menuButton(build, noDiamonds, "OkButton", "common.ok", {0, -50}, {200, 70},
             {show(*noDiamonds.parent(), false)});
  menu.NoCash1 = noDiamonds.parent();
}

void addPaintPanel(Build& build, SceneObject& parent, const PaintPalette& palette, float y) {
  SceneObject& panelObject = panel(parent, palette.panel, {0, y}, {1000, 80}, kDark);
  localizedLabel(panelObject, "Title",
                 palette.slot == kRimPaintSlot ? "garage.rims" : "garage.body", {-410, 0},
                 {160, 60}, 24);
  auto& paint = panelObject.addComponent<ColorModification>();
  paint.CarStandardColor = palette.colors;
  // The unpainted finish is the one each vehicle is built with, as it leaves for the levels.
  for (const auto& model : build.menu.StoreObject) {
    auto material = paintMaterial(*model, palette.slot);
    paint.VehiclesColorChange.push_back(material);
    paint.CarOriginalColors.push_back(material ? material->color : kGrey);
  }
  for (std::size_t i = 0; i <= palette.colors.size(); ++i) {
    const engine::Color swatchColor = i == 0 ? kGrey : palette.colors[i - 1];
    engine::Button& swatch = menuButton(
        build, panelObject, "Swatch" + std::to_string(i), "",
        {-300.0f + 70.0f * static_cast<float>(i), 0}, {56, 56},
        {call(paint, &ColorModification::ColorSwitch, static_cast<int>(i))}, swatchColor);
    panel(swatch.object(), "Marker", {0, -36}, {56, 8}, kAccent, false)
        .component<engine::Image>()
        ->raycastTarget = false;
    paint.ColorHower.emplace_back(swatch.object());
  }
}

void addControls(Build& build, SceneObject& garage) {
  Menu_Manager& menu = build.menu;
  const engine::Vec2 arrow{90, 120};
  menu.StoreLeftbtn = &menuButton(build, garage, "StoreLeft", "", {-560, 0}, arrow,
                                  {call(menu, &Menu_Manager::LeftBtn)}, kGrey)
                           .object();
  label(*menu.StoreLeftbtn, "Arrow", "<", {0, 0}, arrow, 64);
  menu.StoreLeftbtn->setActive(false);
  menu.StoreRightbtn = &menuButton(build, garage, "StoreRight", "", {560, 0}, arrow,
                                   {call(menu, &Menu_Manager::Rightbtn)}, kGrey)
                            .object();
  label(*menu.StoreRightbtn, "Arrow", ">", {0, 0}, arrow, 64);
  SceneObject& lock = panel(garage, "Lock", {0, 190}, {160, 50}, {0, 0, 0, 0.6f}, false);
  label(lock, "Icon", "LOCKED", {0, 0}, {110, 40}, 22);
  menu.Lock = &lock;
  menu.Buybtn = &menuButton(build, garage, "BuyButton", "garage.buy", {400, -10}, {240, 80},
                            {call(menu, &Menu_Manager::BuyBtnFunc)}, kGreen)
                     .object();
  menu.Buybtn->setActive(false);
  menu.SelectBtn = &menuButton(build, garage, "SelectButton", "garage.select", {400, -10},
                               {240, 80}, {call(menu, &Menu_Manager::SelectionBtn)}, kGreen)
                        .object();
  menuButton(build, garage, "GarageBack", "common.back", {-520, -300}, {200, 70},
             {call(menu, &Menu_Manager::StoreNextads), call(menu, &Menu_Manager::storebackbtn)},
             kGrey);
  engine::Button& freeCoins =
      menuButton(build, garage, "FreeCoins", "menu.freeCoins", {-520, 230}, {220, 70}, {}, kGreen);
  freeCoins.addListener(
      call(freeCoins.object().addComponent<BuyScript>(), &BuyScript::FreeCashGet));
  CamLerp& cam = *build.garageCamera->component<CamLerp>();
  engine::Button& previous = menuButton(build, garage, "CameraPrevious", "", {-90, -300}, {80, 70},
                                        {call(cam, &CamLerp::OnPrevious)}, kGrey);
  label(previous.object(), "Arrow", "<", {0, 0}, {80, 70}, 40);
  menuButton(build, garage, "CameraNext", "garage.view", {60, -300}, {180, 70},
             {call(cam, &CamLerp::OnNext)}, kGrey);
}
}  // namespace

void addGarage(Build& build) {
  SceneObject& garage = build.canvas.createChild("Garage");
  stretch(garage);
  garage.setActive(false);
  localizedLabel(garage, "Title", "garage.title", {0, 310}, {600, 70}, 48);
  SceneObject& wallet = panel(garage, "Wallet", {-520, 150}, {220, 56}, kDark);
  label(wallet, "Unit", "COINS", {-70, 0}, {80, 50}, 22, kAccent);
  build.menu.shoppanelearning = &label(wallet, "ShopCoins", "0", {30, 0}, {140, 50}, 30);
  addInfoPanels(build, garage);
  addControls(build, garage);
  SceneObject& paints = garage.createChild("PaintPanels");
  stretch(paints);
  paints.setActive(false);
  const auto palettes = paintPalettes();
  for (std::size_t i = 0; i < palettes.size(); ++i)
    addPaintPanel(build, paints, palettes[i], -115.0f - 85.0f * static_cast<float>(i));
  menuButton(build, garage, "PaintButton", "garage.paint", {300, -300}, {200, 70},
             {[paints = engine::Ref<SceneObject>(paints)] {
               if (paints) paints->setActive(!paints->activeSelf());
             }},
             kGrey);
  SceneObject& tuning = addGarageTuningPanel(garage, build.menu.StoreObject).object();
  menuButton(build, garage, "TuneButton", "garage.tune", {520, -300}, {200, 70},
             {[tuning = engine::Ref<SceneObject>(tuning)] {
               if (tuning) tuning->setActive(!tuning->activeSelf());
             }},
             kGrey);
  addPurchaseDialogs(build, garage);
  engine::Ref<engine::Camera> mainView = build.mainCamera->component<engine::Camera>();
  bindButton(*build.mainPanel, "GarageButton", [mainView] {
    if (mainView) mainView->setEnabled(false);
  });
  for (auto action :
       {show(*build.mainPanel, false), show(garage, true), show(*build.garageCamera, true)})
    bindButton(*build.mainPanel, "GarageButton", action);
}

}  // namespace content::main_menu
