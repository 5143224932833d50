#pragma once

#include <string>

namespace engine {

enum class Platform { Desktop, Android, Editor };
enum class Reachability { NotReachable, ViaCarrier, ViaLocalAreaNetwork };

namespace Device {

Platform platform();
Reachability reachability();
int qualityLevel();
void setQualityLevel(int level);
// Seconds before the screen dims; negative for never.
int sleepTimeout();
void setSleepTimeout(int seconds);
inline constexpr int kNeverSleep = -1;
const std::string& identifier();
const std::string& productName();
// Opens an http, https or store link outside the game without a shell; false when refused.
bool openLink(const std::string& url);
// Asks the main loop to end after this frame.
void quit();
bool quitRequested();

}  // namespace Device
}  // namespace engine
