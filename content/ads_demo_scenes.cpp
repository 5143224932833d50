/*
 * Supplies the recipes for the ad demonstration's scenes, each a scene name with a function that
 * fills the scene. Most go through one template, which places the ad rig, a canvas and a title,
 * adds the script and binds a row of buttons to its methods. The two loader scenes also put a
 * loading window on that canvas, while the splash scene has no buttons and is laid out by hand
 * around its own script.
 */
#include <functional>
#include <string>

#include "ads/game_over_script.h"
#include "ads/main_menu_scripts.h"
#include "ads/pause_menu_script.h"
#include "ads/splash.h"
#include "ads/test_scene_loader.h"
#include "content/ad_rig.h"
#include "content/build_list.h"
#include "content/loading_window.h"
#include "content/ui_kit.h"

namespace content {

namespace {
using engine::SceneObject;

// A demonstration screen: a title and a row of buttons bound to its script.
template <class Script>
SceneObject& screen(engine::Scene& scene, const std::string& title,
                    const std::vector<std::pair<std::string, void (Script::*)()>>& buttons) {
  addAdRig(scene);
  SceneObject& root = canvas(scene, "DemoCanvas");
  fullPanel(root, "Background", {0.1f, 0.1f, 0.14f, 1});
  label(root, "Title", title, {0, 250}, {900, 80}, 56);
  const engine::Ref<Script> script(root.addComponent<Script>());
  // Centres the row on x = 0 with 300 between buttons: three stand at -300, 0 and 300, four at
  // -450, -150, 150 and 450. At 280 wide they leave gaps of 20.
  float x = -(static_cast<float>(buttons.size()) - 1) * 150;
  for (const auto& [name, op] : buttons) {
    // The listener keeps a checked reference, so a press after the script is gone does nothing.
    // `op = op` copies the method pointer, because a structured binding could not be captured by
    // name before C++20.
    button(root, name, name, {x, 0}, {280, 70}).addListener([script, op = op] {
      if (script) ((*script).*op)();
    });
    x += 300;
  }
  return root;
}

// The pair that changes scene through the game's loading window.
void loaderScreen(engine::Scene& scene, const std::string& title, const std::string& name,
                  void (TestSceneLoader::*op)()) {
  addLoadingWindow(screen<TestSceneLoader>(scene, title, {{name, op}}));
}

// Registered under both "Game Over" and "GameOver", so loading either name gives the same screen.
void gameOverScreen(engine::Scene& scene) {
  screen<GameOverScript>(scene, "GAME OVER",
                         {{"GOHome", &GameOverScript::GOHome},
                          {"GO_NextPlay", &GameOverScript::GO_NextPlay},
                          {"GO_RestartPlay", &GameOverScript::GO_RestartPlay}});
}
}  // namespace

std::vector<engine::SceneRecipe> adsDemoScenes() {
  return {
      {"Main Menu", {[](engine::Scene& scene) {
         screen<MainMenuScripts>(scene, "AD DEMO MENU",
                                 {{"MainMenuPlay", &MainMenuScripts::MainMenuPlay}});
       }}},
      {"Pause", {[](engine::Scene& scene) {
         screen<PauseMenuScript>(
             scene, "PAUSED",
             {{"PauseMenuPlay", &PauseMenuScript::PauseMenuPlay},
              {"PauseMenu_HomePlay", &PauseMenuScript::PauseMenu_HomePlay},
              {"PauseMenu_RestartPlay", &PauseMenuScript::PauseMenu_RestartPlay},
              {"Next_Scene", &PauseMenuScript::Next_Scene}});
       }}},
      {"Game Over", {gameOverScreen}},
      {"GameOver", {gameOverScreen}},
      {kAdsSplashScene, {[](engine::Scene& scene) {
         addAdRig(scene);
         SceneObject& root = canvas(scene, "DemoCanvas");
         fullPanel(root, "Background", {0.1f, 0.1f, 0.14f, 1});
         label(root, "Title", "AD DEMO", {0, 40}, {900, 80}, 56);
         root.addComponent<Splash>();
       }}},
      {"FirstScene", {[](engine::Scene& scene) {
         loaderScreen(scene, "FIRST SCENE", "LoadSecondScene", &TestSceneLoader::LoadSecondScene);
       }}},
      {"SecondScene", {[](engine::Scene& scene) {
         loaderScreen(scene, "SECOND SCENE", "LoadFirstScene", &TestSceneLoader::LoadFirstScene);
       }}},
  };
}

}  // namespace content
