#pragma once

#include <cstdint>

// The plain shared object of the game, made on first use; not persisted.
class GameManager {
 public:
  static GameManager& Instance();
  std::int32_t SelectedFreeMode = 0;

 private:
  GameManager() = default;
};
