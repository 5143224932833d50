// The house promotion's clip is encoded once per process, when the first loading window is built,
// so it should cost well under 50 ms. Filling a card from its cache (reading and decoding a
// 512 x 512 picture, then copying it into a sprite) runs inside a frame and should stay under a
// few milliseconds.
#include <benchmark/benchmark.h>

#include "engine/files.h"
#include "engine/video.h"
#include "platform/video/image_codec.h"
#include "promo/promo_card_cache.h"
#include "tests/support/test_world.h"

namespace {

void BM_EncodeHouseSizedClip(benchmark::State& state) {
  for (auto _ : state) {
    auto clip =
        engine::VideoClip::generate("bench", 160, 90, 12, 36, [](int i, engine::Texture& t) {
          for (std::size_t p = 0; p < t.pixels().size(); p += 4) {
            t.pixels()[p] = static_cast<std::uint8_t>(p / 7 + static_cast<std::size_t>(i));
            t.pixels()[p + 3] = 255;
          }
        });
    benchmark::DoNotOptimize(clip);
  }
}
BENCHMARK(BM_EncodeHouseSizedClip)->Unit(benchmark::kMillisecond);

void BM_CardSpriteFromCachedPicture(benchmark::State& state) {
  TestWorld world;
  engine::Texture picture(512, 512);
  for (std::size_t p = 0; p < picture.pixels().size(); ++p)
    picture.pixels()[p] = static_cast<std::uint8_t>(p * 31 / 17);
  engine::Files::writeAtomically("SelfCrossPromo_0.png", engine::encodePng(picture));
  for (auto _ : state) {
    auto sprite = Brindle::SelfCrossPromo::SelfCrossPromoUtils::GetSprite(0);
    benchmark::DoNotOptimize(sprite);
  }
}
BENCHMARK(BM_CardSpriteFromCachedPicture)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
