/*
 * Builds the menu scene that the menu tests share and gives them lookups into it. start()
 * registers the scenes, and starting the world calls buildMenu, which creates the controller and
 * fills its fields group by group. Object names and child order are part of the contract, since
 * tests find objects by path or index. The initial visibility matters too, because tests compare
 * it with what the controller changes.
 */
#include "tests/menu/menu_fixture.h"

#include "content/loading_window.h"
#include "engine/audio.h"
#include "engine/scenes.h"
#include "gameplay/offroad_camera_controller.h"
#include "uifx/rotate_ui_object.h"

namespace {
using engine::SceneObject;

SceneObject& hidden(SceneObject& parent, const std::string& name) {
  SceneObject& o = parent.createChild(name);
  o.setActive(false);
  return o;
}

engine::Ref<engine::TextLabel> label(SceneObject& parent, const std::string& name) {
  return &parent.createChild(name).addComponent<engine::TextLabel>();
}

void addLevels(SceneObject& root, Menu_Manager& menu, int count) {
  SceneObject& grid = root.createChild("Levels");
  for (int level = 1; level <= count; ++level) {
    SceneObject& button = grid.createChild(std::to_string(level));
    // The listener passes no level, so LevelBtnFunc has to go by the selected widget.
    button.addComponent<engine::Button>().addListener([&menu] { menu.LevelBtnFunc(); });
    // Tests reach these children by index through levelChild: 0 Spinner, 1 Number, 2 Current, 3
    // Frame, 4 Lock, 5 Marker. Inserting or moving one shifts what they check.
    button.createChild("Spinner").addComponent<RotateUIObject>().setEnabled(false);
    button.createChild("Number");
    hidden(button, "Current");
    button.createChild("Frame");
    SceneObject& lock = button.createChild("Lock");
    lock.setActive(level > 1);
    hidden(button, "Marker");
    menu.LevelBtn.emplace_back(button);
  }
}

void addGarage(SceneObject& root, Menu_Manager& menu, int count) {
  SceneObject& garage = root.createChild("Garage");
  for (int i = 0; i < count; ++i) {
    SceneObject& model = garage.createChild("Model" + std::to_string(i));
    // Panels count from one and models from zero: vehicle 3 has Model3 and GunObj4, the latter
    // also being the name of its ownership key.
    SceneObject& panel = garage.createChild("GunObj" + std::to_string(i + 1));
    label(panel, "Name");
    label(panel, "Price")->text = i == 0 ? "OWN" : std::to_string(i * 100);
    model.setActive(i == 0);
    panel.setActive(i == 0);
    // The three lists grow together, so one index describes the same vehicle in each. With eight
    // vehicles, 6 and 7 are the ones priced in diamonds.
    menu.StoreObject.emplace_back(model);
    menu.InfoPanel.emplace_back(panel);
    menu.PricedInDiamonds.push_back(i >= 6);
  }
  menu.Lock = &hidden(garage, "Lock");
  menu.Buybtn = &hidden(garage, "Buy");
  menu.SelectBtn = &garage.createChild("Select");
  menu.StoreLeftbtn = &hidden(garage, "Left");
  menu.StoreRightbtn = &garage.createChild("Right");
  menu.NoCash = &hidden(garage, "NoCash");
  menu.BuyConfirmationDialog = &hidden(garage, "ConfirmCoins");
  menu.BuyConfirmationDialog1 = &hidden(garage, "ConfirmDiamonds");
}

void addSettings(SceneObject& root, Menu_Manager& menu) {
  SceneObject& settings = root.createChild("Settings");
  for (int q = 0; q < 3; ++q)
    menu.QualityHower.emplace_back(&hidden(settings, "Quality" + std::to_string(q)));
  menu.SteeringHower = &hidden(settings, "Steering");
  menu.LeftRightHower = &hidden(settings, "Arrows");
  menu.MenuSoundOn = &hidden(settings, "MusicOn");
  // The off markers begin visible and the on markers hidden, so a stored value of 1 must make
  // start swap them.
  menu.MenuSoundOff = &settings.createChild("MusicOff");
  menu.GameSoundOn = &hidden(settings, "SoundOn");
  menu.GameSoundOff = &settings.createChild("SoundOff");
}

void buildMenu(engine::Scene& scene, MenuFixture& fixture) {
  SceneObject& root = scene.createObject("Menu");
  auto& menu = root.addComponent<Menu_Manager>();
  root.addComponent<engine::AudioSource>();  // becomes the click sound at start
  fixture.menu = &menu;
  menu.MenuMusic = &root.createChild("Music").addComponent<engine::AudioSource>();
  menu.oceansound = &root.createChild("Ocean").addComponent<engine::AudioSource>();
  addLevels(root, menu, fixture.levelButtons);
  addGarage(root, menu, fixture.vehicles);
  addSettings(root, menu);
  menu.coins = label(root, "Coins");
  menu.DiamondTxt = label(root, "Diamonds");
  menu.shoppanelearning = label(root, "ShopCoins");
  menu.PrivacyPolicyDialog = &hidden(root, "Privacy");
  menu.UnlockAllDialog = &hidden(root, "LockedLevel");
  menu.Levelbtnnextbtn = &hidden(root, "Next");
  menu.levelselection = &hidden(root, "LevelSelection");
  // This panel and Loading1 begin visible so that a test can see the menu hide them.
  menu.LevelSelectionPanel = &root.createChild("LevelSelectionPanel");
  menu.Loading = &hidden(root, "Loading");
  menu.Loading1 = &root.createChild("Loading1");
  content::addLoadingWindow(root);
  SceneObject& camera = scene.createObject("MainCamera");
  camera.setTag("MainCamera");
  camera.addComponent<OffroadCameraController>();
}
}  // namespace

MenuFixture::MenuFixture(int levelButtons, int vehicles)
    : levelButtons(levelButtons), vehicles(vehicles) {}

void MenuFixture::start() {
  // The builder keeps a pointer to this fixture and writes its menu field when the scene is built,
  // so the fixture must stay at its address.
  world.addScene("MainMenu", [this](engine::Scene& scene) { buildMenu(scene, *this); });
  // Destinations for the loading tests, which look at the name of the active scene and need no
  // content there.
  for (const char* other : {"TrackGamePlay", "Terrain"})
    world.addScene(other, [other](engine::Scene& scene) { scene.createObject(other); });
  world.start("MainMenu");
  world.runFrames(1);
}

engine::SceneObject& MenuFixture::find(const std::string& path) const {
  engine::SceneObject* found = world.find("Menu/" + path);
  // Throwing exposes a mistyped path; returning false from active() instead would satisfy a test
  // that expects something hidden.
  if (!found) throw std::runtime_error("fixture has no " + path);
  return *found;
}

engine::SceneObject& MenuFixture::levelChild(int level, std::size_t child) const {
  // Levels count from one, like the button names, while children count from zero.
  return find("Levels/" + std::to_string(level)).child(child);
}

std::string MenuFixture::priceText(int vehicle) const {
  return find("Garage/GunObj" + std::to_string(vehicle + 1) + "/Price")
      .component<engine::TextLabel>()
      ->text;
}
