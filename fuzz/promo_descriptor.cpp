// A promotion server's descriptor, read as the three promotions read theirs.
#include "fuzz/fuzz_input.h"
#include "promo/promo_descriptor_json.h"

namespace {

struct Item {
  std::string title;
  std::string picture;
  std::string id;
};

struct Descriptor {
  std::int32_t AppsCount = 0;
  std::int32_t Version = 0;
  std::vector<Item> Items;
};

// Fills the aggregate by position, so the order here must match Item's fields: title, picture, id.
Item parseItem(const engine::Json& node) {
  return {node["AppTitle"].asString(), node["IconUrl"].asString(), node["Id"].asString()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput::silenceLog();
  const std::string_view text = FuzzInput::text(data, size);
  // Each input is read under both settings of the flag, so one run covers both treatments of a
  // missing list.
  for (const bool missingListIsEmpty : {false, true}) {
    const auto descriptor = PromoDescriptorJson::readDescriptor<Descriptor>(
        text, missingListIsEmpty, "Fuzz: ", [](const std::string&) {}, parseItem);
    // No descriptor is an accepted outcome; one that is returned may hold up to kMaxApps items,
    // that number included.
    if (descriptor && descriptor->Items.size() > PromoDescriptorJson::kMaxApps) __builtin_trap();
  }
  return 0;
}
