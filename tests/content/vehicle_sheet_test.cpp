#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "content/vehicles/vehicle_catalog.h"
#include "content/vehicles/vehicle_sheet.h"
#include "core/data_files.h"

namespace {

using content::Sheet;
using content::SheetError;

const char* const kFile = "scout.txt";

std::string scoutText() {
  return GameData::readDataFile("vehicles/scout.txt");
}

// "line:column" of the first occurrence of needle in text from an offset, both counted from 1.
std::string placeOf(const std::string& text, const std::string& needle, std::size_t from) {
  const std::size_t at = text.find(needle, from);
  if (at == std::string::npos) return "(not found: " + needle + ")";
  const std::size_t lineStart = text.rfind('\n', at);
  const std::size_t column = at - (lineStart == std::string::npos ? 0 : lineStart + 1) + 1;
  const auto line = std::count(text.begin(), text.begin() + static_cast<long>(at), '\n') + 1;
  return std::to_string(line) + ":" + std::to_string(column);
}

std::string errorOf(const std::string& text) {
  try {
    content::readVehicleSheet(Sheet::parse(kFile, text));
  } catch (const SheetError& error) {
    return error.what();
  }
  return "no error";
}

TEST(VehicleSheet, TheShippedSheetsAreTheGarageInSlotOrder) {
  const auto& vehicles = content::vehicleSpecs();
  ASSERT_EQ(vehicles.size(), 8u);
  EXPECT_EQ(vehicles.front().name, "Scout");
  EXPECT_EQ(vehicles.front().price, 0);
  int inDiamonds = 0;
  for (const auto& v : vehicles) inDiamonds += v.currency == content::Currency::Diamonds;
  EXPECT_EQ(inDiamonds, 2);
  // The body section reaches the body's builder whole, keys it does not yet know included.
  EXPECT_TRUE(vehicles.front().body.has("class"));
}

// A bad sheet names the file, line and column of the value at fault and what is wrong with it.
TEST(VehicleSheet, ABadValueIsNamedWithItsFileLineAndColumn) {
  struct Case {
    const char* was;
    const char* becomes;
    const char* at;  // where the error points, found in the changed text
    const char* says;
  };
  const Case cases[] = {
      {"mass = 1400", "mass = 99", "99", "chassis.mass: 99 is out of range 100..50000"},
      {"power = 600", "power = 6OO", "6OO", "engine.power: '6OO' is not a number"},
      {"collider = 1.2 0.55 3.8", "collider = 1.2 0.55", "1.2 0.55",
       "chassis.collider: needs 3 numbers, has 2"},
      {"currency = coins", "currency = dollars", "dollars", "'dollars' is not one of: coins"},
      {"rev_limit = 6000", "rev_limit = 1600", "1600",
       "rev_limit: must be at least twice idle_rpm"},
      {"spring = 32000", "spring = 4000", "4000", "too soft"},
      {"mass = 1400\n", "mass = 1400\nmas = 3\n", "mas = 3", "unknown name 'mas' in [chassis]"},
      {"[camera]", "[trailer]\nlength = 2\n[camera]", "[trailer]", "unknown section [trailer]"},
      {"mass = 1400\n", "", "[chassis]", "[chassis] has no 'mass'"},
      {"slot = 0", "slot = 0\nslot = 1", "slot = 1", "'slot' is given twice in [garage]"},
      {"price = 0", "price 0", "price 0", "expected \"key = value\""},
      {"top_speed = 86.4", "top_speed =", "top_speed", "'top_speed' has no value"},
      {"class = open_top", "class = limousine", "limousine", "'limousine' is not one of"},
      {"spokes = 5", "spokes = 3", "3", "body.spokes: 3 is out of range 5..8"},
      {"rim = 0.6", "rim = 0.6\nrims = 1", "rims = 1", "unknown name 'rims' in [body]"},
      {"cab = 0.45", "cab = 0.7", "0.7", "body.cab: and the hood are longer than the body"},
  };
  const std::string valid = scoutText();
  ASSERT_EQ(errorOf(valid), "no error");
  for (const Case& c : cases) {
    std::string text = valid;
    const std::size_t at = text.find(c.was);
    ASSERT_NE(at, std::string::npos) << c.was;
    text.replace(at, std::string(c.was).size(), c.becomes);
    const std::string error = errorOf(text);
    EXPECT_NE(error.find(c.says), std::string::npos) << c.becomes << " -> " << error;
    // A missing key points at its section's header, before the place it was taken from.
    const std::size_t from = std::string(c.becomes).empty() ? 0 : at;
    const std::string expected = std::string(kFile) + ":" + placeOf(text, c.at, from) + ": ";
    EXPECT_EQ(error.rfind(expected, 0), 0u) << c.becomes << " -> " << error;
  }
}

// The garage's order comes from the sheets' slots: two sheets for one slot, or a slot left
// empty, stop the load and name the sheet.
TEST(VehicleSheet, SlotsRunFromZeroWithoutGapOrRepeat) {
  struct Case {
    int secondSlot;
    const char* says;
  };
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("vehicle-sheets-" + std::to_string(::getpid()));
  const std::string scout = scoutText();
  for (const Case& c : {Case{0, "b.txt:6:8: garage.slot: is taken by a.txt"},
                        Case{2, "garage slot 1 has no vehicle"}}) {
    std::filesystem::create_directories(folder / "vehicles");
    std::ofstream(folder / "vehicles" / "a.txt") << scout;
    std::string second = scout;
    second.replace(second.find("slot = 0"), 8, "slot = " + std::to_string(c.secondSlot));
    std::ofstream(folder / "vehicles" / "b.txt") << second;
    ::setenv("OFFROAD_CONTENT_DIR", folder.c_str(), 1);
    std::string error = "no error";
    try {
      content::loadVehicleSheets();
    } catch (const SheetError& e) {
      error = e.what();
    }
    ::unsetenv("OFFROAD_CONTENT_DIR");
    std::filesystem::remove_all(folder);
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
}

}  // namespace
