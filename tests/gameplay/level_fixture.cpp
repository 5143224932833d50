/*
 * Builds flat courses and vehicles as engine templates, packs them into track content and
 * registers the resulting scenes in a test world. Constructing a LevelWorld only adds the scenes
 * and stores the level number, so a test can still write other preferences before it calls
 * startTrack or startOpenWorld. Those two run one frame, after which vehicle() and body() look up
 * the placed vehicle through the running scene's controller.
 */
#include "tests/gameplay/level_fixture.h"

#include "content/loading_window.h"
#include "content/ui_kit.h"
#include "content/vehicles/test_vehicle.h"
#include "core/pref_keys.h"
#include "engine/preferences.h"
#include "gameplay/open_world_game_controller.h"
#include "gameplay/t_player_controller.h"
#include "gameplay/track_game_controller.h"

namespace fixture {

namespace {
void addGround(engine::SceneObject& root) {
  engine::SceneObject& ground = root.createChild("Plane010");
  ground.addComponent<engine::BoxCollider>().setSize({200, 1, 200});
  // The box is 1 high and centred at -0.5, so its top lies at y = 0. Along z it spans -40 to 160,
  // which covers the start at 0 and the finish at 40.
  ground.transform().setLocalPosition({0, -0.5f, 60});
}
}  // namespace

engine::Template flatLevel(int number) {
  return {"Level" + std::to_string(number), [](engine::SceneObject& root) {
            addGround(root);
            engine::SceneObject& start = root.createChild("Start");
            start.setTag("PlayerPos");
            start.transform().setLocalPosition({0, 0.55f, 0});
            engine::SceneObject& finish = root.createChild("Finish");
            finish.setTag("LevelClear");
            finish.transform().setLocalPosition({0, 1, kFinishDistance});
            auto& trigger = finish.addComponent<engine::BoxCollider>();
            trigger.setSize({12, 4, 2});
            // As a trigger the box reports the vehicle without blocking it. It is 2 deep, so it
            // begins at z = 39.
            trigger.setTrigger(true);
          }};
}

engine::Template boxVehicle(const std::string& name) {
  return {name, [](engine::SceneObject& root) {
            root.addComponent<engine::BoxCollider>().setSize({2, 1, 4});
            auto& body = root.addComponent<engine::RigidBody>();
            body.setMass(1200);
            root.addComponent<T_PlayerController>();
            root.createChild("CameraTarget").setTag("CameraPoint1");
          }};
}

engine::Template rigVehicle(const std::string& name) {
  engine::Template vehicle = content::testVehicle();
  vehicle.name = name;
  // The lambda keeps its own copy of the earlier build function. Capturing the template's member
  // by reference would make it call itself.
  vehicle.build = [inner = vehicle.build](engine::SceneObject& root) {
    inner(root);
    root.addComponent<T_PlayerController>();
  };
  return vehicle;
}

content::TrackContent trackContent(std::vector<int> times, std::vector<engine::Template> vehicles) {
  content::TrackContent c;
  for (std::size_t i = 0; i < times.size(); ++i)
    c.levels.push_back(flatLevel(static_cast<int>(i) + 1));
  c.times = std::move(times);
  c.vehicles = std::move(vehicles);
  return c;
}

LevelWorld::LevelWorld(std::vector<int> times, int levelNo,
                       std::vector<engine::Template> vehicles) {
  content::TrackContent track = trackContent(std::move(times), std::move(vehicles));
  world.runtime().addScene(content::trackScene(track));
  world.runtime().addScene(content::openWorldScene({flatLevel(0), track.vehicles, {}}));
  world.addScene("MainMenu", [](engine::Scene& scene) {
    content::addLoadingWindow(content::canvas(scene, "Canvas"));
  });
  engine::Preferences::setInt(PrefKeys::kLevelNo, levelNo);
}

void LevelWorld::startTrack() {
  world.start(content::kTrackScene);
  world.runFrames(1);
}

void LevelWorld::startOpenWorld() {
  world.start(content::kOpenWorldScene);
  world.runFrames(1);
}

void LevelWorld::finishLoading() {
  world.runFrames(10);
  world.press("//LoadButton");
  world.runFrames(2);
}

engine::SceneObject& LevelWorld::vehicle() {
  // The track controller is tried first and the open world's is the fallback, so one of the two
  // scenes must have been started.
  if (TrackGameController::instance) return *TrackGameController::instance->CurrnetVehicle;
  return *OpenWorldGameController::instance->CurrnetVehicle;
}

engine::RigidBody& LevelWorld::body() {
  return *vehicle().component<engine::RigidBody>();
}

}  // namespace fixture
