#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/scene_object.h"
#include "engine/ui.h"

// How far along its course the vehicle is, as the fill of a bar: the vehicle's place is
// projected onto the course's route, searching only a few legs around the last one found so a
// course that doubles back never makes the bar jump.
class RouteProgress : public engine::Component {
 public:
  std::function<engine::SceneObject*()> vehicle;
  std::vector<engine::Vec3> waypoints;
  engine::Ref<engine::Image> bar;

  void onFrame() override;
  // The share of the route's length (0 to 1) up to the point nearest `position`, on the leg
  // found last or one of its neighbours.
  float progressAt(const engine::Vec3& position);

 private:
  std::size_t leg_ = 0;
};
