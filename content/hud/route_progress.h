#pragma once

#include <functional>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/scene_object.h"
#include "engine/ui.h"
#include "gameplay/route_tracker.h"

// How far along its course the vehicle is, as the fill of a bar, from its place on the course's
// route (a course that passes near itself never makes the bar jump back).
class RouteProgress : public engine::Component {
 public:
  std::function<engine::SceneObject*()> vehicle;
  RouteTracker route;
  engine::Ref<engine::Image> bar;

  void onFrame() override;
  // The share of the route's length (0 to 1) up to the point nearest `position`.
  float progressAt(const engine::Vec3& position);
};
