#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/json.h"
#include "engine/texture.h"
#include "tests/support/test_world.h"

// Downloads run in real time and headless frames in none: these run frames until the promotion
// has done its work.
namespace PromoTest {

// Runs frames until no web transfer has been open for a few frames in a row (10 s at most).
void settle(TestWorld& world);
// Runs frames until `done` (10 s at most); false when it never was.
bool runUntil(TestWorld& world, const std::function<bool()>& done);

// A small PNG of one colour whose red channel is `shade`, so tests can tell pictures apart.
std::vector<std::uint8_t> png(std::uint8_t shade, int width = 4, int height = 2);
// An MP4 clip of `frames` frames at 10 frames a second, made by our clip writer.
std::vector<std::uint8_t> mp4(int frames);

std::vector<std::uint8_t> fileBytes(const std::string& name);
std::string fileText(const std::string& name);
bool fileExists(const std::string& name);
void writeFile(const std::string& name, const std::string& text);

// A descriptor text: {"Version": version, "AppsList-Android": apps}.
std::string descriptor(const engine::Json& version, const std::vector<engine::Json>& apps);
// The lines the log captured that start with `prefix` and have the given level.
std::vector<std::string> linesOf(TestWorld& world, engine::LogLevel level,
                                 const std::string& prefix);
// Links the device was asked to open, in order.
const std::vector<std::string>& openedLinks(TestWorld& world);

}  // namespace PromoTest
