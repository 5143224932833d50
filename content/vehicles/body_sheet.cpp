/*
 * Fills a BodyShape from a sheet section, one group of keys after another, passing the allowed
 * range or words along with each read. Once everything known has been read, the section is asked
 * to reject whatever is left, so a misspelt key is reported instead of ignored.
 */
#include "content/vehicles/body_sheet.h"

#include <utility>
#include <vector>

namespace content {

namespace {

using art::BodyClass;

// The one table of class words: it supplies both the words a sheet may use and the class each
// stands for, so a new class needs only a new row here.
const std::vector<std::pair<std::string, BodyClass>>& classNames() {
  static const std::vector<std::pair<std::string, BodyClass>> names{
      {"open_top", BodyClass::OpenTop},
      {"pickup", BodyClass::Pickup},
      {"buggy", BodyClass::Buggy},
      {"suv", BodyClass::Suv},
      {"heavy_pickup", BodyClass::HeavyPickup},
      {"desert_racer", BodyClass::DesertRacer},
      {"military_truck", BodyClass::MilitaryTruck},
      {"flatbed", BodyClass::Flatbed},
      {"tanker", BodyClass::Tanker},
  };
  return names;
}

BodyClass classOf(const SheetSection& s) {
  std::vector<std::string> words;
  for (const auto& [word, bodyClass] : classNames()) words.push_back(word);
  const std::string chosen = s.word("class", words);
  for (const auto& [word, bodyClass] : classNames())
    if (word == chosen) return bodyClass;
  // Reached only if the chosen word is not in the table it was picked from.
  return BodyClass::Pickup;
}

void readProportions(const SheetSection& s, art::BodyShape& b) {
  b.hood = s.number("hood", 0.02f, 0.6f);
  b.cab = s.number("cab", 0.1f, 0.8f);
  // Each value can be within its own range and the pair still too long: a hood of 0.5 and a cab of
  // 0.6 make 1.1.
  if (b.hood + b.cab > 1) s.fail("cab", "and the hood are longer than the body");
  b.cabHeight = s.number("cab_height", 0.3f, 1.5f);
  b.bevel = s.number("bevel", 0, 0.1f);
  b.arch = s.number("arch", 1.02f, 1.6f);
  b.flare = s.number("flare", 0, 0.3f);
}

void readFittings(const SheetSection& s, art::BodyShape& b) {
  b.roundLights = s.word("lights", {"round", "square"}) == "round";
  // Extras and the number may be left out, keeping the shape's defaults; the other keys here are
  // read unconditionally.
  if (s.has("extras")) {
    const auto extras =
        s.words("extras", {"roll_bar", "spare_wheel", "roof_rack", "light_bar", "exhaust_stacks"});
    b.extras.insert(extras.begin(), extras.end());
  }
  if (s.has("number")) b.number = s.integer("number", 0, 99);
  b.helmet = s.color("helmet");
}

void readWheels(const SheetSection& s, art::BodyShape& b) {
  b.spokes = s.integer("spokes", 5, 8);
  b.treadBlocks = s.integer("tread_blocks", 10, 30);
  b.treadAngle = s.number("tread_angle", -40, 40);
  b.rim = s.number("rim", 0.45f, 0.8f);
}

}  // namespace

art::BodyShape readBodyShape(const SheetSection& body) {
  art::BodyShape b;
  if (!body.has("class")) {
    // Without a class no other key is read, so a section that gives, say, only a hood is rejected
    // instead of having it silently dropped.
    body.rejectUnread();
    return b;
  }
  b.bodyClass = classOf(body);
  readProportions(body, b);
  readFittings(body, b);
  readWheels(body, b);
  // Must stay after the last read, since a key not yet read at this point counts as unknown.
  body.rejectUnread();
  return b;
}

}  // namespace content
