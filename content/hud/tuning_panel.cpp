/*
 * Builds the vehicle tuning sliders in two settings: a garage panel that works on models handed to
 * it, and a level panel that first builds its own stage with a camera and a copy of each vehicle.
 * Both lay out the sliders from kSliders and connect them through bindSliders to a modification
 * component on the panel. In a level, the pause dialog's tune button and the panel's DONE button
 * swap the dialog for the panel and stage camera.
 */
#include "content/hud/tuning_panel.h"

#include "content/grounds.h"
#include "content/hud/hud_text.h"
#include "content/still_model.h"
#include "content/ui_kit.h"
#include "core/vehicle_paint.h"
#include "engine/camera.h"

namespace content {

namespace {
using engine::SceneObject;

struct SliderSpec {
  const char* name;
  const char* captionKey;
  const char* caption;
  float min, max, start;
};
// The order is a contract: bindSliders assigns by index, so moving a row here means moving its
// field and handler there.
constexpr std::array<SliderSpec, 4> kSliders{{
    {"CenterSuspension", "tuning.height", "SUSPENSION HEIGHT", -0.1f, 0.1f, 0.0f},
    {"TyreWidth", "tuning.tyreWidth", "TYRE WIDTH", 1.0f, 1.5f, 1.0f},
    {"TyreRadious", "tuning.tyreSize", "TYRE SIZE", 1.0f, 1.5f, 1.0f},
    {"SuspensionWidth", "tuning.suspensionWidth", "SUSPENSION WIDTH", 0.05f, 0.3f, 0.05f},
}};

// Raised 500 units, since the stage shares the level's scene.
const engine::Vec3 kStage{0, 500, 0};

// A template because VehicleModification and VehicleModification1 are separate types that share
// these member names.
template <class Panel>
void bindSliders(Panel& panel, const TuningSliders& s) {
  panel.CenterSuspension = s[0];
  panel.TyreWidth = s[1];
  panel.TyreRadious = s[2];
  panel.SuspensionWidth = s[3];
  void (Panel::*handlers[4])() = {&Panel::CenterSuspensionFunc, &Panel::TyreWidthFunc,
                                  &Panel::TyreRadiousFunc, &Panel::SuspensionWidthFunc};
  for (std::size_t i = 0; i < s.size(); ++i)
    s[i]->addListener([ref = engine::Ref<Panel>(panel), handler = handlers[i]](float) {
      // The Ref lets a slider outlive the panel component: the listener then does nothing.
      if (Panel* p = ref.get()) (p->*handler)();
    });
}

std::vector<engine::Ref<SceneObject>> addStage(engine::Scene& scene,
                                               const std::vector<engine::Template>& vehicles,
                                               SceneObject*& camera) {
  SceneObject& stage = scene.createObject("TuningStage");
  stage.transform().setPosition(kStage);
  flatGround(stage, "Plane010", 30.0f);
  camera = &stage.createChild("TuningCamera");
  // Looking past the model's right, so it stands clear of the panel on the screen's right.
  camera->transform().setLocalPosition({6.0f, 2.5f, 6.5f});
  // lookAt takes a world point, hence kStage is added, while the camera's position above is local
  // to the stage.
  camera->transform().lookAt(kStage + engine::Vec3{-1.75f, 0.6f, 1.7f});
  auto& view = camera->addComponent<engine::Camera>();
  view.depth = 1;
  view.fog = false;
  camera->setActive(false);
  SceneObject& holder = stage.createChild("Models");
  std::vector<engine::Ref<SceneObject>> models;
  for (const engine::Template& recipe : vehicles) {
    SceneObject& model = engine::placeCopy(recipe, kStage + engine::Vec3{0, 0.9f, 0},
                                           engine::fromEuler(0, -30, 0), &holder);
    keepStill(model);
    // The index is the vehicle's place in the list, read before the model is added: the first gets
    // 0.
    VehiclePaint::applyTo(static_cast<int>(models.size()), model);
    model.setActive(false);
    models.emplace_back(model);
  }
  return models;
}
}  // namespace

TuningSliders addTuningSliders(SceneObject& panel, engine::Vec2 size, int columns) {
  TuningSliders sliders{};
  const float columnWidth = (size.x - 4 * theme::kSpacing) / static_cast<float>(columns);
  constexpr float kRow = 80;
  for (std::size_t i = 0; i < kSliders.size(); ++i) {
    const SliderSpec& sheet = kSliders[i];
    // Sliders fill row by row, so columns must be at least 1: with two, sliders 0 to 3 take column
    // and row (0,0), (1,0), (0,1), (1,1); with one, the margins cancel and x is 0.
    const auto column = static_cast<float>(static_cast<int>(i) % columns);
    const auto row = static_cast<float>(static_cast<int>(i) / columns);
    const float x = -size.x / 2 + 2 * theme::kSpacing + columnWidth * (column + 0.5f);
    const float y = size.y / 2 - 32 - kRow * row;
    const float width = columnWidth - 6 * theme::kSpacing;
    engine::TextLabel& caption =
        label(panel, std::string(sheet.name) + "Title", sheet.caption, {x, y}, {width, 28},
              theme::kBodySize, theme::kTextSecondary);
    caption.align = engine::TextAlign::Left;
    localize(caption, sheet.captionKey);
    SceneObject& object = panel.createChild(sheet.name);
    rect(object, {x, y - 36}, {width, 36});
    auto& slider = object.addComponent<engine::Slider>();
    slider.minValue = sheet.min;
    slider.maxValue = sheet.max;
    slider.trackColor = theme::kTrack;
    slider.fillColor = theme::kPrimary;
    slider.knobColor = theme::kText;
    slider.setValueWithoutNotify(sheet.start);
    sliders[i] = &slider;
  }
  return sliders;
}

VehicleModification& addGarageTuningPanel(SceneObject& parent,
                                          const std::vector<engine::Ref<SceneObject>>& models,
                                          engine::Vec2 position, engine::Vec2 size) {
  // content:: is needed because the new local already hides the function of the same name.
  SceneObject& panel = content::panel(parent, "TuningPanel", position, size, false);
  auto& tuning = panel.addComponent<VehicleModification>();
  tuning.vehicle = models;
  bindSliders(tuning, addTuningSliders(panel, size, 2));
  return tuning;
}

VehicleModification1& addLevelTuningPanel(engine::Scene& scene, SceneObject& canvas,
                                          const std::vector<engine::Template>& vehicles,
                                          const PauseDialog& pause) {
  SceneObject* camera = nullptr;
  std::vector<engine::Ref<SceneObject>> models = addStage(scene, vehicles, camera);
  const engine::Vec2 size{480, 560};
  SceneObject& panel = content::panel(canvas, "TuningPanel", {376, 0}, size, false);
  showTransition(panel);
  localize(label(panel, "Title", "TUNING", {0, 232}, {400, 56}, theme::kHeadingSize),
           "tuning.title");
  auto& tuning = panel.addComponent<VehicleModification1>();
  tuning.vehicle = std::move(models);
  // A height of 400 instead of the panel's 560 puts the captions at y 168, 88, 8 and -72, clear of
  // the title at 232 and the DONE button at -224.
  bindSliders(tuning, addTuningSliders(panel, {size.x, 400}, 1));
  engine::Button& close = localize(button(panel, "TuningCloseBtn", "DONE", {0, -224},
                                          {224, theme::kButtonHeight}, theme::Tone::Confirm),
                                   "tuning.done");
  // Held by value as Refs, since the listeners outlive this call; index 0 and 1 follow shown and
  // index 2, the pause dialog, takes the opposite.
  const std::array<engine::Ref<SceneObject>, 3> parts{panel, camera, pause.dialog};
  auto showStage = [parts](bool shown) {
    for (std::size_t i = 0; i < parts.size(); ++i)
      if (parts[i]) parts[i]->setActive(i < 2 ? shown : !shown);
  };
  pause.tune->addListener([showStage] { showStage(true); });
  close.addListener([showStage] { showStage(false); });
  return tuning;
}

}  // namespace content
