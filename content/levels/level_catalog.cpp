#include "content/levels/level_catalog.h"

#include <stdexcept>
#include <string>

#include "content/levels/course_plan.h"
#include "content/levels/course_spec.h"

namespace content {

namespace {

const std::vector<CoursePlan>& coursePlans() {
  static const std::vector<CoursePlan> plans = [] {
    std::vector<CoursePlan> out;
    for (const CourseSpec& sheet : courseTable()) out.push_back(planCourse(sheet));
    return out;
  }();
  return plans;
}

std::string levelName(int number) {
  return (number < 10 ? "Level0" : "Level") + std::to_string(number);
}

}  // namespace

const std::vector<engine::Template>& levelTemplates() {
  static const std::vector<engine::Template> templates = [] {
    std::vector<engine::Template> out;
    const auto& plans = coursePlans();
    for (std::size_t i = 0; i < plans.size(); ++i) {
      const CoursePlan* plan = &plans[i];
      out.push_back({levelName(static_cast<int>(i) + 1), [plan](engine::SceneObject& root) {
                       for (const auto& part : plan->parts) part(root);
                     }});
    }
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
  const auto& plans = coursePlans();
  if (levelNumber < 1 || levelNumber > static_cast<int>(plans.size()))
    throw std::out_of_range("no level " + std::to_string(levelNumber));
  return plans[static_cast<std::size_t>(levelNumber - 1)];
}

const Route& levelRoute(int levelNumber) {
  return coursePlan(levelNumber).route;
}

}  // namespace content
