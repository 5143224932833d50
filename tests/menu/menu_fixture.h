#pragma once

#include <memory>
#include <string>

#include "menu/menu_manager.h"
#include "tests/support/test_world.h"

// A small menu scene: the controller with level buttons, garage entries, settings markers,
// dialogs and a loading screen, plus empty scenes to load.
struct MenuFixture {
  explicit MenuFixture(int levelButtons = 50, int vehicles = 8);
  // Builds and starts the menu; set preferences before.
  void start();
  engine::SceneObject& find(const std::string& path) const;
  bool active(const std::string& path) const { return find(path).activeInHierarchy(); }
  engine::SceneObject& levelChild(int level, std::size_t child) const;
  std::string priceText(int vehicle) const;

  TestWorld world;
  Menu_Manager* menu = nullptr;
  int levelButtons;
  int vehicles;
};
