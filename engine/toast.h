#pragma once

#include <string>
#include <vector>

// Short on-screen notices to the player; each is also written to the console.
namespace engine::Toast {

void show(const std::string& text, float seconds = 2.0f);
// Notices still on screen, oldest first.
std::vector<std::string> visible();
// Every notice shown since start, for tests and scenarios.
const std::vector<std::string>& history();

}  // namespace engine::Toast
