#pragma once

#include <functional>
#include <map>
#include <string>

// The social SDK: initialisation with its callbacks, the player's login state and app events.
// Callbacks run on the main thread.
namespace engine::Social {

using InitCallback = std::function<void()>;
// Called when the SDK covers the game (false) or gives it back (true).
using HideCallback = std::function<void(bool isGameShown)>;

void init(InitCallback onInit, HideCallback onHide);
bool isInitialized();
bool isLoggedIn();
void logAppEvent(const std::string& name, float valueToSum,
                 const std::map<std::string, std::string>& parameters);

}  // namespace engine::Social
