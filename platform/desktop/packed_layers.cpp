/*
 * Bakes up to four terrain layers into the channels of one 256 by 256 texture and keeps the result
 * for later calls. The cache is keyed by the layers' addresses, so collect() has to drop the
 * entries of freed textures before a new texture at an old address could find their packing.
 */
#include "platform/desktop/packed_layers.h"

#include <algorithm>

namespace desktop {

using engine::Vec3;

namespace {

constexpr int kSize = 256;

// Nearest texel, no filtering: with a 512 wide texture x = 255 reads column 510. Only for textures
// that passed usable(), as nothing here checks the bounds.
Vec3 seenAt(const engine::Texture& t, int x, int y) {
  const int tx = x * t.width() / kSize, ty = y * t.height() / kSize;
  const std::size_t at = (static_cast<std::size_t>(ty) * t.width() + tx) * 4;
  const auto& p = t.pixels();
  return Vec3(p[at], p[at + 1], p[at + 2]) / 255.0f;
}

float brightness(const Vec3& c) {
  return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
}

bool usable(const engine::Texture* t) {
  return t && t->width() > 0 && t->height() > 0 &&
         t->pixels().size() >= static_cast<std::size_t>(t->width()) * t->height() * 4;
}

// One layer into one channel; its average colour out.
Vec3 packLayer(engine::Texture* layer, int channel, std::vector<std::uint8_t>& out) {
  if (layer) layer->make();
  if (!usable(layer)) {
    // A missing layer reads as even ground: 128 is about half, the value of an average texel, and
    // the average returned is white.
    for (std::size_t i = 0; i < out.size(); i += 4) out[i + channel] = 128;
    return Vec3(1);
  }
  Vec3 sum(0);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) sum += seenAt(*layer, x, y);
  const Vec3 average = sum / static_cast<float>(kSize * kSize);
  // The floor keeps an all-black layer from dividing by zero.
  const float mean = std::max(brightness(average), 1e-4f);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const float share = brightness(seenAt(*layer, x, y)) / mean;
      // A texel of average brightness stores 127, one twice as bright 255, and anything brighter
      // is clamped to 255.
      out[(static_cast<std::size_t>(y) * kSize + x) * 4 + channel] =
          static_cast<std::uint8_t>(std::clamp(share * 0.5f, 0.0f, 1.0f) * 255.0f);
    }
  return average;
}

}  // namespace

const PackedLayers::Packed& PackedLayers::of(const engine::Material& terrain) {
  Key key{};
  std::array<std::shared_ptr<engine::Texture>, 4> layers;
  for (std::size_t i = 0; i < 4 && i < terrain.layers.size(); ++i) {
    if (terrain.layers[i]) layers[i] = terrain.layers[i]->texture("main");
    key[i] = layers[i].get();
  }
  // A new key gets an empty entry, whose null texture means not packed yet. Map references stay
  // valid until collect() erases the entry.
  Entry& entry = entries_[key];
  if (entry.packed.texture) return entry.packed;
  auto texture = std::make_shared<engine::Texture>(kSize, kSize);
  texture->name = "packed ground";
  for (int i = 0; i < 4; ++i) {
    entry.layers[i] = layers[i];
    entry.packed.averages[i] = packLayer(layers[i].get(), i, texture->pixels());
  }
  texture->markChanged();
  entry.packed.texture = std::move(texture);
  return entry.packed;
}

void PackedLayers::collect() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    bool gone = false;
    // Slots that were null in the key are skipped, since their empty weak pointers always count as
    // expired.
    for (std::size_t i = 0; i < 4; ++i)
      gone = gone || (it->first[i] && it->second.layers[i].expired());
    it = gone ? entries_.erase(it) : std::next(it);
  }
}

}  // namespace desktop
