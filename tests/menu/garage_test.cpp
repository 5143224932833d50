/*
 * Exercises the garage part of the menu: browsing vehicles, buying and selecting them, painting
 * them and moving the showroom camera. The Garage tests call the same handlers the buttons would,
 * then compare visible objects, labels and stored preferences. Balances and ownership live in
 * preferences, so a test that needs a certain state writes it before the handler reads it. The
 * camera test stands apart and builds its own world with three viewpoints.
 */
#include <gtest/gtest.h>

#include "engine/material.h"
#include "engine/preferences.h"
#include "menu/cam_lerp.h"
#include "menu/color_modification.h"
#include "tests/menu/menu_fixture.h"

namespace prefs = engine::Preferences;

namespace {
struct Garage : ::testing::Test {
  MenuFixture fixture;
  Menu_Manager& menu() { return *fixture.menu; }
  bool shown(const char* path) { return fixture.active("Garage/" + std::string(path)); }
  // The arrows pressed until vehicle `index` is on show, a press per vehicle at most.
  void browseTo(int index) {
    // The widest gap, from 0 to 7, takes seven presses, and the bound ends the loop if an arrow no
    // longer moves the counter.
    for (int press = 0; press < 8 && menu().GunCounter != index; ++press) {
      if (menu().GunCounter < index)
        menu().Rightbtn();
      else
        menu().LeftBtn();
    }
    // A failed ASSERT returns from this helper and not from the calling test, which then goes on
    // with the wrong vehicle.
    ASSERT_EQ(menu().GunCounter, index);
  }
};
}  // namespace

TEST_F(Garage, BrowsingStopsAtBothEnds) {
  // Ownership keys count from one, so GunObj2 belongs to vehicle 1. Vehicle 2 stays unowned, and
  // two presses to the right meet both cases.
  prefs::setInt("GunObj2", 1);
  fixture.start();
  menu().LeftBtn();  // already at vehicle 0
  EXPECT_EQ(menu().GunCounter, 0);
  EXPECT_FALSE(shown("Left"));
  EXPECT_TRUE(shown("Select"));

  menu().Rightbtn();
  EXPECT_TRUE(shown("Model1"));
  EXPECT_FALSE(shown("Model0"));
  EXPECT_TRUE(shown("GunObj2"));
  EXPECT_EQ(fixture.priceText(1), "OWN");
  EXPECT_TRUE(shown("Select"));
  EXPECT_FALSE(shown("Buy"));
  menu().Rightbtn();
  EXPECT_TRUE(shown("Lock"));
  EXPECT_TRUE(shown("Buy"));
  EXPECT_FALSE(shown("Select"));

  browseTo(7);
  EXPECT_FALSE(shown("Right"));
  menu().Rightbtn();
  EXPECT_EQ(menu().GunCounter, 7);
  EXPECT_TRUE(shown("Model7"));

  // Back to vehicle 0: select only, whatever its stored flag says.
  prefs::setInt("GunObj1", 0);
  browseTo(0);
  EXPECT_TRUE(shown("Select"));
  EXPECT_FALSE(shown("Buy"));
  EXPECT_FALSE(shown("Lock"));
  EXPECT_FALSE(shown("Left"));
  EXPECT_TRUE(shown("Right"));
}

TEST_F(Garage, BuyingWithExactlyThePriceLeavesNothing) {
  // Marks the first start as done; otherwise start would write its initial 200 coins over the 300
  // set here.
  prefs::setInt("Onetime", 1);
  prefs::setInt("coins", 300);
  fixture.start();
  browseTo(3);  // priced 300 in the fixture
  menu().BuyBtnFunc();
  ASSERT_TRUE(shown("ConfirmCoins"));
  menu().BuyConfirm();
  EXPECT_EQ(prefs::getInt("coins"), 0);
  EXPECT_EQ(prefs::getInt("GunObj4"), 1);
  EXPECT_EQ(fixture.priceText(3), "OWN");
  EXPECT_FALSE(shown("ConfirmCoins"));
  EXPECT_TRUE(shown("Select"));
  EXPECT_FALSE(shown("Buy"));
  EXPECT_EQ(fixture.find("Coins").component<engine::TextLabel>()->text, "0");
  EXPECT_EQ(prefs::getInt("WeaponNo"), 0);  // only select changes the vehicle
  menu().SelectionBtn();
  EXPECT_EQ(prefs::getInt("WeaponNo"), 3);

  menu().BuyBtnFunc();  // owned: its label reads "OWN", there is nothing to buy
  EXPECT_FALSE(shown("ConfirmCoins"));
}

TEST_F(Garage, CurrencyFollowsTheVehicleNotTheBalance) {
  struct Case {
    int vehicle;
    int coins;
    int diamonds;
    std::string_view opens;  // dialog that opens, or nothing
  };
  // Vehicle 5 costs 500 coins, 6 costs 600 diamonds and 7 costs 700 diamonds. Plenty of the other
  // currency opens nothing, 699 is one short and 700 just enough. The affordable case for 7 must
  // stay last, because the confirmation after the loop spends its 700 diamonds and expects 0.
  const Case cases[] = {
      {5, 10000, 0, "ConfirmCoins"},  {5, 0, 10000, ""}, {6, 10000, 0, ""},
      {6, 0, 600, "ConfirmDiamonds"}, {7, 0, 699, ""},   {7, 0, 700, "ConfirmDiamonds"},
  };
  fixture.start();
  for (const Case& c : cases) {
    prefs::setInt("coins", c.coins);
    prefs::setInt("Diamond", c.diamonds);
    browseTo(c.vehicle);
    // A dialog opened in an earlier round would still be visible, so both are closed before the
    // press under test.
    fixture.find("Garage/ConfirmCoins").setActive(false);
    fixture.find("Garage/ConfirmDiamonds").setActive(false);
    menu().BuyBtnFunc();
    EXPECT_EQ(shown("ConfirmCoins"), c.opens == "ConfirmCoins")
        << c.vehicle << " " << c.coins << " " << c.diamonds;
    EXPECT_EQ(shown("ConfirmDiamonds"), c.opens == "ConfirmDiamonds")
        << c.vehicle << " " << c.coins << " " << c.diamonds;
  }
  menu().BuyConfirmDiamond();
  EXPECT_EQ(prefs::getInt("Diamond"), 0);
  EXPECT_EQ(prefs::getInt("GunObj8"), 1);
  EXPECT_EQ(fixture.find("Diamonds").component<engine::TextLabel>()->text, "0");
}

TEST_F(Garage, PaintIsStoredPerPanel) {
  fixture.start();
  engine::SceneObject& root = fixture.find("Garage");
  auto material = engine::Material::create("Body", {0.5f, 0.5f, 0.5f, 1});
  auto makePanel = [&](const char* name) -> ColorModification& {
    engine::SceneObject& panel = root.createChild(name);
    // Kept inactive while its colours, material slots and swatches are filled in, so the panel is
    // complete when it is switched on.
    panel.setActive(false);
    auto& paint = panel.addComponent<ColorModification>();
    paint.CarOriginalColors = {{0.5f, 0.5f, 0.5f, 1}};
    paint.CarStandardColor = {{1, 0, 0, 1}, {0, 1, 0, 1}};
    paint.VehiclesColorChange.assign(8, nullptr);
    // The other slots stay null, which is why the test browses to vehicle 2 before it presses a
    // swatch.
    paint.VehiclesColorChange[2] = material;
    for (int i = 0; i < 3; ++i) {
      engine::SceneObject& swatch = panel.createChild("Swatch" + std::to_string(i));
      swatch.addComponent<engine::Button>().addListener([&paint, i] { paint.ColorSwitch(i); });
      swatch.createChild("Marker").setActive(false);
      paint.ColorHower.emplace_back(swatch);
    }
    return paint;
  };
  // The key is the panel's name followed by HowerSelected. Written before activation, it makes
  // BodyPaint restore swatch 1, while RimPaint has no stored value and marks swatch 0.
  prefs::setInt("BodyPaintHowerSelected", 1);
  ColorModification& body = makePanel("BodyPaint");
  ColorModification& rims = makePanel("RimPaint");
  body.object().setActive(true);
  rims.object().setActive(true);
  fixture.world.runFrames(1);
  EXPECT_TRUE(fixture.active("Garage/BodyPaint/Swatch1/Marker"));
  EXPECT_TRUE(fixture.active("Garage/RimPaint/Swatch0/Marker"));

  browseTo(2);
  ASSERT_TRUE(fixture.world.press("Menu/Garage/BodyPaint/Swatch2"));
  // Swatch 0 brings back the original colour, so the standard colours are shifted by one: swatch 2
  // gives CarStandardColor[1], green.
  EXPECT_EQ(material->color, engine::Color(0, 1, 0, 1));
  EXPECT_EQ(prefs::getInt("BodyPaintHowerSelected"), 2);
  EXPECT_FALSE(prefs::hasKey("RimPaintHowerSelected"));
  EXPECT_TRUE(fixture.active("Garage/BodyPaint/Swatch2/Marker"));
  EXPECT_FALSE(fixture.active("Garage/BodyPaint/Swatch1/Marker"));
  ASSERT_TRUE(fixture.world.press("Menu/Garage/BodyPaint/Swatch0"));
  EXPECT_EQ(material->color, engine::Color(0.5f, 0.5f, 0.5f, 1));
}

TEST(GarageCamera, ViewpointsAreClampedAndEachPressRestartsTheMove) {
  TestWorld world;
  engine::SceneObject& root = world.startWithObject();
  engine::SceneObject& points = root.createChild("Viewpoints");
  const engine::Vec3 positions[] = {{0, 2, -6}, {6, 2, 0}, {0, 5, 6}};
  for (const auto& p : positions) points.createChild("Point").transform().setPosition(p);
  engine::SceneObject& camera = root.createChild("GarageCamera");
  camera.transform().setPosition({0, 2, -6});
  auto& cam = camera.addComponent<CamLerp>();
  cam.parent = &points;
  cam.time2reach = 1;
  world.runFrames(1);
  EXPECT_EQ(CamLerp::instance.get(), &cam);

  cam.OnPrevious();
  EXPECT_EQ(cam.num, 0);
  // Two presses reach the last of the three points and two more leave num there; t at 0 shows that
  // the move begins anew.
  for (int i = 0; i < 4; ++i) cam.OnNext();
  EXPECT_EQ(cam.num, 2);
  EXPECT_EQ(cam.t, 0);
  const float start = glm::distance(camera.transform().position(), positions[2]);
  world.runFrames(3);
  // Each frame covers a growing share of what is left: slow at first, there after 1 s.
  const float early = glm::distance(camera.transform().position(), positions[2]);
  EXPECT_LT(early, start);
  // Sixty frames make up the second of travel. Shares of 1/60, 2/60 and 3/60 would leave about
  // 0.98 * 0.97 * 0.95 = 0.90 of the way, above this bound.
  EXPECT_GT(early, 0.8f * start);
  world.runFrames(57);
  EXPECT_LT(glm::distance(camera.transform().position(), positions[2]), 1e-3f);
  cam.OnNext();
  EXPECT_EQ(cam.num, 2);
  // Unlike OnNext, which stops at the end, GetNextPosition wraps from the last point to the first
  // and moves num with it.
  EXPECT_EQ(cam.GetNextPosition(), &points.child(0).transform());
  EXPECT_EQ(cam.num, 0);
}
