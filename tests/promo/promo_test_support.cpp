/*
 * Drives the game's frames while real downloads run, and makes and reads the files the promotion
 * tests compare. settle() and runUntil() both step frames and wait on the web client while
 * transfers are open, with a limit on real time. The picture and clip makers return encoded bytes
 * ready to be served or written, and the file readers turn a missing file into an empty result.
 */
#include "tests/promo/promo_test_support.h"

#include <chrono>

#include "engine/files.h"
#include "engine/video.h"
#include "platform/net/web_service.h"
#include "platform/video/image_codec.h"

namespace PromoTest {

namespace {
using Clock = std::chrono::steady_clock;
constexpr auto kLimit = std::chrono::seconds(10);
}  // namespace

void settle(TestWorld& world) {
  // A finished descriptor may lead to picture requests a frame or more later, so one idle frame
  // does not prove the work is over.
  constexpr int kQuietFrames = 10;
  engine::WebClient& client = world.runtime().service<engine::WebService>().client();
  // At the time limit the loop just ends; the caller's own checks have to notice.
  const auto giveUp = Clock::now() + kLimit;
  for (int quiet = 0; quiet < kQuietFrames && Clock::now() < giveUp;) {
    world.runFrames(1);
    if (client.activeCount() == 0) {
      ++quiet;
    } else {
      quiet = 0;
      client.waitForActivity(10);
    }
  }
}

bool runUntil(TestWorld& world, const std::function<bool()>& done) {
  engine::WebClient& client = world.runtime().service<engine::WebService>().client();
  const auto giveUp = Clock::now() + kLimit;
  // Tested before the clock, so a condition met by the last frame still counts, and one that
  // already holds runs no frame.
  while (!done()) {
    if (Clock::now() > giveUp) return false;
    world.runFrames(1);
    if (client.activeCount() > 0) client.waitForActivity(5);
  }
  return true;
}

std::vector<std::uint8_t> png(std::uint8_t shade, int width, int height) {
  engine::Texture texture(width, height);
  // Four bytes a pixel: red, green, blue, alpha.
  for (std::size_t p = 0; p < texture.pixels().size(); p += 4) {
    texture.pixels()[p] = shade;
    texture.pixels()[p + 1] = 40;
    texture.pixels()[p + 2] = 90;
    texture.pixels()[p + 3] = 255;
  }
  return engine::encodePng(texture);
}

std::vector<std::uint8_t> mp4(int frames) {
  const auto clip =
      engine::VideoClip::generate("test", 16, 16, 10, frames, [](int i, engine::Texture& t) {
        // Red rises by 3 a frame and wraps after frame 85 (255): frame 86 gives 258, stored as 2.
        for (std::size_t p = 0; p < t.pixels().size(); p += 4)
          t.pixels()[p] = static_cast<std::uint8_t>(i * 3);
      });
  return clip ? clip->bytes() : std::vector<std::uint8_t>{};
}

std::vector<std::uint8_t> fileBytes(const std::string& name) {
  return engine::Files::readBytes(name).value_or(std::vector<std::uint8_t>{});
}

std::string fileText(const std::string& name) {
  return engine::Files::readText(name).value_or("");
}

bool fileExists(const std::string& name) {
  return engine::Files::exists(name);
}

void writeFile(const std::string& name, const std::string& text) {
  engine::Files::writeAtomically(name, text);
}

std::string descriptor(const engine::Json& version, const std::vector<engine::Json>& apps) {
  engine::Json list = engine::Json::array();
  for (const auto& app : apps) list.push(app);
  engine::Json document = engine::Json::object();
  document.set("Version", version);
  document.set("AppsList-Android", list);
  return document.dump();
}

std::vector<std::string> linesOf(TestWorld& world, engine::LogLevel level,
                                 const std::string& prefix) {
  std::vector<std::string> out;
  for (const auto& line : world.log().lines())
    if (line.level == level && line.text.starts_with(prefix)) out.push_back(line.text);
  return out;
}

const std::vector<std::string>& openedLinks(TestWorld& world) {
  return world.runtime().device().openedLinks;
}

}  // namespace PromoTest
