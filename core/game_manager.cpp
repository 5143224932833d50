/*
 * Creates the single GameManager on the first call.
 */
#include "core/game_manager.h"

GameManager& GameManager::Instance() {
  static GameManager single;
  return single;
}
