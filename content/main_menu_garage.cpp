/*
 * Builds the garage screen and links it to Menu_Manager, the paint scripts and the garage camera.
 * Each vehicle gets an info card, and browsing, buying and selecting go through the menu's
 * methods. Paint and tuning are two strips in the same place, and opening one closes the other.
 * Before addGarage runs, menu.StoreObject must hold the vehicle models, and the main panel and
 * both cameras must exist. The lists filled here are read by vehicle or swatch index, so their
 * order matters.
 */
#include "content/garage_framing.h"
#include "content/garage_models.h"
#include "content/hud/tuning_panel.h"
#include "content/main_menu_parts.h"
#include "content/menu_data.h"
#include "content/open_mark.h"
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
// Where the garage's pieces sit: the vehicle card and its buy and select buttons in the right
// column, the wallet and free coins in the left one, the browsing arrows at the sides, the
// paint or tuning strip over the bottom bar.
constexpr engine::Vec2 kCard{360, 136};
// Centred on kCard, it covers x from 176 to 544 and y from 32 to 240.
constexpr engine::Vec2 kCardSize{368, 208};
// Buy and Select share this spot, and its top edge at y = 12 stays under the card.
constexpr engine::Vec2 kChoose{360, -24};
constexpr engine::Vec2 kChooseSize{320, 72};
// Shared by the back, camera, paint and tune buttons, which therefore line up.
constexpr float kBottomBarY = -304;
// With the strip's height of 176 it reaches from -240 up to -64, just under the buy and select
// buttons, which end at -60.
constexpr float kStripY = -152;
// Holds two paint rows 72 high, and the rows take their width from it.
constexpr engine::Vec2 kStripSize{1008, 176};
// The short-of-money notices keep their title on one line in every language.
constexpr engine::Vec2 kNoticeSize{720, 224};

// Children by index: 0 name, 1 price label (the price, or "OWN"), 2 currency, 3 details.
void addInfoPanels(Build& build, SceneObject& garage) {
  const auto& vehicles = vehicleSpecs();
  // InfoPanel and PricedInDiamonds each gain one entry per vehicle, in the order of vehicleSpecs.
  // Object names count from 1, so index 0 is "GunObj1".
  for (std::size_t i = 0; i < vehicles.size(); ++i) {
    const VehicleSpec& v = vehicles[i];
    // The currency icon and the flag for the menu come from this one value, so they cannot
    // disagree.
    const bool diamonds = v.currency == Currency::Diamonds;
    // The first vehicle's card is the one that starts shown.
    SceneObject& info = panel(garage, "GunObj" + std::to_string(i + 1), kCard, kCardSize, i == 0);
    // New parts belong after the four below, so that their child indices do not move.
    label(info, "Name", v.name, {0, 64}, {336, 48}, theme::kHeadingSize, theme::kPrimary);
    engine::TextLabel& price = label(info, "Price", i == 0 ? "OWN" : std::to_string(v.price),
                                     {80, 0}, {176, 48}, theme::kHeadingSize);
    // Left alignment starts prices of any length at x = -8, next to the icon that ends at -20.
    price.align = engine::TextAlign::Left;
    icon(info, "Currency", diamonds ? Icon::Gem : Icon::Coin, {-40, 0}, {40, 40});
    showGarageDetails(
        label(info, "Details", "", {0, -64}, {336, 40}, theme::kBodySize, theme::kTextSecondary),
        v);
    build.menu.InfoPanel.emplace_back(info);
    build.menu.PricedInDiamonds.push_back(diamonds);
  }
}

void addPurchaseDialogs(Build& build, SceneObject& garage) {
  Menu_Manager& menu = build.menu;
  // Both questions share this layout and differ in name, text and the method Yes calls. It returns
  // the outer dialog, the object that the menu has to show.
  auto confirm = [&](const char* name, const char* key, void (Menu_Manager::*yes)()) {
    SceneObject& box = dialog(garage, name, key, {640, 272});
    // The question takes two lines in most languages: room for both under the box's top edge.
    auto& question = *box.findChild("Title")->component<engine::UiRect>();
    // The question now covers y from 4 to 116, inside a box whose top is at 136 and above the
    // buttons at -64.
    question.anchoredPosition.y = 60;
    question.size.y = 112;
    menuButton(build, box, "YesButton", "common.yes", {-128, -64}, {208, theme::kButtonHeight},
               {call(menu, yes)}, Tone::Confirm);
    menuButton(build, box, "NoButton", "common.no", {128, -64}, {208, theme::kButtonHeight},
               {show(*box.parent(), false)}, Tone::Neutral);
    return box.parent();
  };
  menu.BuyConfirmationDialog =
      confirm("ConfirmCoins", "garage.confirmCoins", &Menu_Manager::BuyConfirm);
  menu.BuyConfirmationDialog1 =
      confirm("ConfirmDiamonds", "garage.confirmDiamonds", &Menu_Manager::BuyConfirmDiamond);
  SceneObject& noCash = dialog(garage, "NoCash", "garage.noCash", kNoticeSize);
  // This notice closes through a menu method, whereas the one for diamonds below just hides
  // itself.
  menuButton(build, noCash, "OkButton", "common.ok", {0, -48}, {200, theme::kButtonHeight},
             {call(menu, &Menu_Manager::Nocashwait)});
  menu.NoCash = noCash.parent();
  SceneObject& noDiamonds = dialog(garage, "NoCash1", "garage.noDiamonds", kNoticeSize);
  menuButton(build, noDiamonds, "OkButton", "common.ok", {0, -48}, {200, theme::kButtonHeight},
             {show(*noDiamonds.parent(), false)});
  menu.NoCash1 = noDiamonds.parent();
}

void addPaintPanel(Build& build, SceneObject& parent, const PaintPalette& palette, float y) {
  SceneObject& row = box(parent, palette.panel, {0, y}, {kStripSize.x - 32, 72}, theme::kRaised,
                         theme::kButtonRadius);
  // The slot picks the heading here and also which material of each model gets painted below.
  engine::TextLabel& title =
      localizedLabel(row, "Title", palette.slot == kRimPaintSlot ? "garage.rims" : "garage.body",
                     {-400, 0}, {144, 56}, theme::kButtonSize);
  title.align = engine::TextAlign::Left;
  auto& paint = row.addComponent<ColorModification>();
  paint.CarStandardColor = palette.colors;
  // The unpainted finish is the one each vehicle is built with, as it leaves for the levels.
  for (const auto& model : build.menu.StoreObject) {
    // An entry is added even when a model has no material for this slot, with a neutral colour in
    // its place. Skipping it would shift the later vehicles against StoreObject.
    auto material = paintMaterial(*model, palette.slot);
    paint.VehiclesColorChange.push_back(material);
    paint.CarOriginalColors.push_back(material ? material->color : theme::kNeutral);
  }
  // There is one swatch more than there are colours: 0 brings back the original finish, and swatch
  // i wears colors[i - 1]. They stand 64 apart from x = -272, so swatch 3 is at -80. The row has
  // room for up to eleven colours.
  for (std::size_t i = 0; i <= palette.colors.size(); ++i) {
    engine::Button& swatch = menuButton(
        build, row, "Swatch" + std::to_string(i), "", {-272.0f + 64.0f * static_cast<float>(i), 0},
        {48, 48}, {call(paint, &ColorModification::ColorSwitch, static_cast<int>(i))},
        Tone::Neutral);
    engine::Image& face = *swatch.object().component<engine::Image>();
    // Half of the 48-unit size, which makes the swatch round.
    face.style.cornerRadius = 24;
    face.style.outlineWidth = 2;
    face.style.outlineColor = {1, 1, 1, 0.35f};
    // The paint script finds the marker as the swatch's first child.
    SceneObject& marker =
        box(swatch.object(), "Marker", {0, 0}, {60, 60}, engine::Color::clear(), 30, false);
    auto& ring = marker.component<engine::Image>()->style;
    ring.outlineWidth = 3;
    ring.outlineColor = theme::kPrimary;
    if (i == 0) {
      // Added after the marker, which must remain the first child.
      icon(swatch.object(), "Original", Icon::Close, {0, 0}, {24, 24}, theme::kTextSecondary);
    } else {
      face.color = palette.colors[i - 1];
    }
    // Pushed in swatch order, so a position here equals the number given to ColorSwitch.
    paint.ColorHower.emplace_back(swatch.object());
  }
}

// Returns the button's object rather than the button, because the menu shows and hides the arrows.
SceneObject& arrow(Build& build, SceneObject& garage, const char* name, Icon shown, float x,
                   void (Menu_Manager::*press)()) {
  return menuIconButton(build, garage, name, shown, "", {x, 0}, {72, 112},
                        {call(build.menu, press)}, Tone::Neutral)
      .object();
}

void addControls(Build& build, SceneObject& garage) {
  Menu_Manager& menu = build.menu;
  menu.StoreLeftbtn =
      &arrow(build, garage, "StoreLeft", Icon::ArrowLeft, -584, &Menu_Manager::LeftBtn);
  // Browsing starts at the first vehicle, which has nothing to its left.
  menu.StoreLeftbtn->setActive(false);
  menu.StoreRightbtn =
      &arrow(build, garage, "StoreRight", Icon::ArrowRight, 584, &Menu_Manager::Rightbtn);
  // Right under the title, clear of the tallest vehicle's roof, and wide enough for the longest
  // language's word beside the padlock.
  SceneObject& lock = box(garage, "Lock", {0, 244}, {216, 40}, theme::kPanel, 20, false);
  icon(lock, "Icon", Icon::Lock, {-80, 0}, {30, 30});
  localizedLabel(lock, "Text", "garage.locked", {14, 0}, {168, 32}, theme::kBodySize);
  menu.Lock = &lock;
  menu.Buybtn = &menuButton(build, garage, "BuyButton", "garage.buy", kChoose, kChooseSize,
                            {call(menu, &Menu_Manager::BuyBtnFunc)}, Tone::Confirm)
                     .object();
  // The first vehicle is already owned, so Select is what shows in the shared place at the start.
  menu.Buybtn->setActive(false);
  menu.SelectBtn =
      &menuIconButton(build, garage, "SelectButton", Icon::Check, "garage.select", kChoose,
                      kChooseSize, {call(menu, &Menu_Manager::SelectionBtn)}, Tone::Confirm)
           .object();
  menuIconButton(build, garage, "GarageBack", Icon::ArrowLeft, "common.back", {-512, kBottomBarY},
                 {208, theme::kButtonHeight},
                 {call(menu, &Menu_Manager::StoreNextads), call(menu, &Menu_Manager::storebackbtn)},
                 Tone::Neutral);
  engine::Button& freeCoins =
      menuIconButton(build, garage, "FreeCoins", Icon::Coin, "menu.freeCoins", {-512, 220},
                     {208, 56}, {}, Tone::Confirm);
  // Wired after creation, because the script that answers the press is added to the button's own
  // object.
  freeCoins.addListener(
      call(freeCoins.object().addComponent<BuyScript>(), &BuyScript::FreeCashGet));
  // The camera object must carry a CamLerp by now, since the result is dereferenced directly.
  CamLerp& cam = *build.garageCamera->component<CamLerp>();
  menuIconButton(build, garage, "CameraPrevious", Icon::ArrowLeft, "", {-120, kBottomBarY},
                 {64, theme::kButtonHeight}, {call(cam, &CamLerp::OnPrevious)}, Tone::Neutral);
  menuIconButton(build, garage, "CameraNext", Icon::Camera, "garage.view", {40, kBottomBarY},
                 {192, theme::kButtonHeight}, {call(cam, &CamLerp::OnNext)}, Tone::Neutral);
}

// The button that opens a strip is ringed as the chosen one while its strip is open.
void markWhileOpen(engine::Button& button, SceneObject& strip, engine::Vec2 size) {
  auto& mark = button.object().addComponent<OpenMark>();
  mark.panel = strip;
  mark.mark = choiceMark(button.object(), "Open", size);
}

// Paint and tuning share the strip over the bottom bar: opening one closes the other.
void addStrips(Build& build, SceneObject& garage) {
  SceneObject& paints = panel(garage, "PaintPanels", {0, kStripY}, kStripSize, false);
  showTransition(paints);
  const auto palettes = paintPalettes();
  // Rows sit at y = 40 and -40, leaving a gap of 8. A third palette would land at -120, outside
  // the strip.
  for (std::size_t i = 0; i < palettes.size(); ++i)
    addPaintPanel(build, paints, palettes[i], 40.0f - 80.0f * static_cast<float>(i));
  SceneObject& tuning =
      addGarageTuningPanel(garage, build.menu.StoreObject, {0, kStripY}, kStripSize).object();
  showTransition(tuning);
  // Framing is optional: without it on the parent of CamLerp, the strips still open and close.
  if (auto* framing = build.garageCamera->component<CamLerp>()->parent->component<GarageFraming>())
    framing->strips = {paints, tuning};
  auto toggle = [](SceneObject& shown, SceneObject& other) {
    // The action outlives this function, so it keeps Refs and gives up if either strip is gone.
    return [shown = engine::Ref<SceneObject>(shown), other = engine::Ref<SceneObject>(other)] {
      if (!shown || !other) return;
      shown->setActive(!shown->activeSelf());
      // The other strip is closed only when this one has just opened. With tuning open, Paint
      // swaps the two; pressing Paint again leaves both closed.
      if (shown->activeSelf()) other->setActive(false);
    };
  };
  const engine::Vec2 size{176, theme::kButtonHeight};
  markWhileOpen(menuIconButton(build, garage, "PaintButton", Icon::Paint, "garage.paint",
                               {320, kBottomBarY}, size, {toggle(paints, tuning)}, Tone::Neutral),
                paints, size);
  markWhileOpen(menuIconButton(build, garage, "TuneButton", Icon::Wrench, "garage.tune",
                               {512, kBottomBarY}, size, {toggle(tuning, paints)}, Tone::Neutral),
                tuning, size);
}
}  // namespace

void addGarage(Build& build) {
  SceneObject& garage = build.canvas.createChild("Garage");
  stretch(garage);
  // The screen stays hidden until the main panel's GarageButton shows it.
  garage.setActive(false);
  localizedLabel(garage, "Title", "garage.title", {0, 300}, {480, 64}, theme::kTitleSize);
  SceneObject& wallet = box(garage, "Wallet", {-512, 156}, {208, 48}, theme::kPanel, 24);
  icon(wallet, "Unit", Icon::Coin, {-72, 0}, {32, 32});
  // The menu updates this label through the pointer; "0" is just its first text.
  build.menu.shoppanelearning =
      &label(wallet, "ShopCoins", "0", {24, 0}, {128, 40}, theme::kButtonSize);
  addInfoPanels(build, garage);
  addControls(build, garage);
  // Reads menu.StoreObject for both paint and tuning, so models added afterwards would be missing
  // from the strips.
  addStrips(build, garage);
  addPurchaseDialogs(build, garage);
  engine::Ref<engine::Camera> mainView = build.mainCamera->component<engine::Camera>();
  bindButton(*build.mainPanel, "GarageButton", [mainView] {
    // Disables just the camera component and leaves its object active. The Ref is tested because
    // the press comes long after this function returns.
    if (mainView) mainView->setEnabled(false);
  });
  // Adds three more actions to the same button: hide the main panel, show the garage and switch on
  // its camera.
  for (auto action :
       {show(*build.mainPanel, false), show(garage, true), show(*build.garageCamera, true)})
    bindButton(*build.mainPanel, "GarageButton", action);
}

}  // namespace content::main_menu
