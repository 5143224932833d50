// A promotion clip must decode well above the 60 frames a second the game shows at: one 640 x 360
// frame (decode plus RGBA conversion) should stay under 2 ms. A descriptor at its 1 MiB cap should
// parse within about one 16 ms frame, and a 512 x 512 icon decode in a few milliseconds.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/json.h"
#include "engine/texture.h"
#include "engine/video.h"
#include "platform/video/image_codec.h"
#include "platform/video/video_decoder.h"

namespace {

void paintGradient(int index, engine::Texture& canvas) {
  auto& p = canvas.pixels();
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x) {
      const std::size_t i = (static_cast<std::size_t>(y) * canvas.width() + x) * 4;
      p[i] = static_cast<std::uint8_t>(x + index * 4);
      p[i + 1] = static_cast<std::uint8_t>(y);
      p[i + 2] = static_cast<std::uint8_t>(x ^ y);
      p[i + 3] = 255;
    }
}

void BM_DecodeVideoFrame640x360(benchmark::State& state) {
  const auto clip = engine::VideoClip::generate("bench", 640, 360, 30, 60, paintGradient);
  engine::VideoDecoder decoder;
  decoder.openClip(clip);
  std::vector<std::uint8_t> rgba;
  for (auto _ : state) {
    if (!decoder.nextFrame(&rgba)) {
      state.PauseTiming();
      decoder.rewind();
      state.ResumeTiming();
    }
    benchmark::DoNotOptimize(rgba.data());
  }
}
BENCHMARK(BM_DecodeVideoFrame640x360)->Unit(benchmark::kMicrosecond);

void BM_ParseDescriptor1MiB(benchmark::State& state) {
  std::string text = R"({"Version":"7","AppsList-Android":[)";
  for (int i = 0; text.size() < 1024 * 1024; ++i)
    text += (i ? "," : "") + std::string(R"({"AppTitle":"Game )") + std::to_string(i) +
            R"(","IconUrl":"https://example.com/icon.png","Id":"com.example.game)" +
            std::to_string(i) + R"(","IsLoading":"Yes"})";
  text += "]}";
  for (auto _ : state) {
    auto doc = engine::Json::parse(text);
    benchmark::DoNotOptimize(doc->operator[]("AppsList-Android").size());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseDescriptor1MiB)->Unit(benchmark::kMillisecond);

void BM_DecodePng512(benchmark::State& state) {
  engine::Texture source(512, 512);
  paintGradient(0, source);
  const auto png = engine::encodePng(source);
  engine::Texture texture(2, 2);
  for (auto _ : state) benchmark::DoNotOptimize(texture.loadImage(png));
}
BENCHMARK(BM_DecodePng512)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
