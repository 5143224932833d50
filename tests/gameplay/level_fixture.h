#pragma once

#include <string>
#include <vector>

#include "content/level_scenes.h"
#include "engine/physics.h"
#include "engine/template.h"
#include "tests/support/test_world.h"

// Small courses and a box vehicle for the level scenes: a flat ground, a start marker and a
// finish trigger straight ahead.
namespace fixture {

inline constexpr float kFinishDistance = 40.0f;

engine::Template flatLevel(int number);
engine::Template boxVehicle(const std::string& name = "BoxVehicle");
// The vehicle helper's test vehicle as a level places it: with the level-side controller.
engine::Template rigVehicle(const std::string& name);
content::TrackContent trackContent(std::vector<int> times, std::vector<engine::Template> vehicles);

// A track scene and a stand-in menu scene (with its own loading window) in a test world, the
// level and vehicle chosen in the store before the track starts.
struct LevelWorld {
  explicit LevelWorld(std::vector<int> times, int levelNo = 1,
                      std::vector<engine::Template> vehicles = {boxVehicle("Vehicle0"),
                                                                boxVehicle("Vehicle1")});
  void startTrack();
  void startOpenWorld();
  // Presses the loading window's button once the background load is ready.
  void finishLoading();
  engine::SceneObject& vehicle();
  engine::RigidBody& body();

  TestWorld world;
};

}  // namespace fixture
