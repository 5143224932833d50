/*
 * Turns the course table into templates, time limits and routes, all in table order. Level numbers
 * start at 1 and table indexes at 0. A template holds just its index, so building a level and
 * asking for its route both reach plannedCourse and share one stored plan.
 */
#include "content/levels/level_catalog.h"

#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>

#include "content/ground_surfaces.h"
#include "content/levels/course_plan.h"
#include "content/levels/course_spec.h"

namespace content {

namespace {

// Each course is planned the first time its level is built or driven, so starting the game
// plans none of them.
const CoursePlan& plannedCourse(std::size_t index) {
  static std::mutex planning;
  static std::vector<std::unique_ptr<CoursePlan>> plans(courseTable().size());
  // Held while planning, so two threads can't plan a course twice, though a caller after another
  // course waits as well. The returned reference outlives the lock because the vector is never
  // resized and a filled slot is never replaced.
  const std::lock_guard guard(planning);
  if (!plans[index]) plans[index] = std::make_unique<CoursePlan>(planCourse(courseTable()[index]));
  return *plans[index];
}

std::string levelName(int number) {
  // Pads to two digits: 9 gives "Level09", 10 gives "Level10".
  return (number < 10 ? "Level0" : "Level") + std::to_string(number);
}

}  // namespace

const std::vector<engine::Template>& levelTemplates() {
  static const std::vector<engine::Template> templates = [] {
    std::vector<engine::Template> out;
    for (std::size_t i = 0; i < courseTable().size(); ++i)
      out.push_back({levelName(static_cast<int>(i) + 1), [i](engine::SceneObject& root) {
                       for (const auto& part : plannedCourse(i).parts) part(root);
                       applyGroundSurfaces(root);
                     }});
    return out;
  }();
  return templates;
}

const std::vector<int>& levelTimes() {
  static const std::vector<int> times = [] {
    std::vector<int> out;
    for (const CourseSpec& sheet : courseTable()) out.push_back(sheet.timeLimit);
    return out;
  }();
  return times;
}

const CoursePlan& coursePlan(int levelNumber) {
  // Must come before the lookup, since plannedCourse indexes without a bounds check.
  if (levelNumber < 1 || levelNumber > static_cast<int>(courseTable().size()))
    throw std::out_of_range("no level " + std::to_string(levelNumber));
  return plannedCourse(static_cast<std::size_t>(levelNumber - 1));
}

const Route& levelRoute(int levelNumber) {
  return coursePlan(levelNumber).route;
}

}  // namespace content
