#include <memory>
#include <string>

#include "content/audio/engine_sound.h"
#include "content/levels/level_catalog.h"
#include "content/vehicles/test_vehicle.h"
#include "content/vehicles/vehicle_catalog.h"
#include "gameplay/t_player_controller.h"
#include "gameplay/vehicle/car_audio.h"

namespace content {

namespace {

// Each vehicle sounds like itself: its own generated clips, made once.
const EngineClips& clipsOf(std::size_t index) {
  static std::vector<std::unique_ptr<EngineClips>> made(vehicleSpecs().size());
  auto& clips = made.at(index);
  if (!clips) {
    const EngineVoice& v = vehicleSpecs().at(index).engineVoice;
    const std::string name = vehicleSpecs().at(index).name;
    clips = std::make_unique<EngineClips>(EngineClips{
        synthesizeEngineLoop((name + "LowAccel").c_str(), v.lowHz, v.harshness),
        synthesizeEngineLoop((name + "LowDecel").c_str(), v.lowHz, v.harshness * 0.5f),
        synthesizeEngineLoop((name + "HighAccel").c_str(), v.highHz, v.harshness),
        synthesizeEngineLoop((name + "HighDecel").c_str(), v.highHz, v.harshness * 0.45f)});
  }
  return *clips;
}

engine::Template garageVehicle(std::size_t index) {
  engine::Template recipe = vehicleTemplate(vehicleSpecs().at(index));
  recipe.build = [index, base = recipe.build](engine::SceneObject& root) {
    base(root);
    root.addComponent<T_PlayerController>();
    if (auto* audio = root.component<CarAudio>()) {
      const EngineClips& clips = clipsOf(index);
      audio->lowAccelClip = clips.lowAccel;
      audio->lowDecelClip = clips.lowDecel;
      audio->highAccelClip = clips.highAccel;
      audio->highDecelClip = clips.highDecel;
      audio->pitchMultiplier = vehicleSpecs().at(index).engineVoice.pitch;
    }
  };
  return recipe;
}

}  // namespace

const std::vector<engine::Template>& vehicleTemplates() {
  static const std::vector<engine::Template> templates = [] {
    std::vector<engine::Template> out;
    for (std::size_t i = 0; i < vehicleSpecs().size(); ++i) out.push_back(garageVehicle(i));
    return out;
  }();
  return templates;
}

}  // namespace content
