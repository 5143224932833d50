#include <gtest/gtest.h>

#include "content/grounds.h"
#include "content/levels/level_catalog.h"
#include "content/vehicles/vehicle_catalog.h"
#include "engine/input.h"
#include "engine/physics.h"
#include "engine/template.h"
#include "tests/support/test_world.h"

namespace {

// A vehicle dropped on its side onto flat grass comes to rest leaning on its body with its lower
// wheels' mounts just under the surface. The player's inputs alone must get it going again.
TEST(TiltedOnGrass, AnyInputDrivesAVehicleLeaningOnItsBodyAway) {
  struct Case {
    const char* input;
    float vertical;
    float horizontal;
  };
  const Case cases[] = {{"full throttle", 1, 0}, {"full reverse", -1, 0}, {"full lock", 1, 1}};
  for (std::size_t vehicle : {0u, 7u})
    for (const Case& c : cases) {
      SCOPED_TRACE(content::vehicleSpecs()[vehicle].name + ", " + c.input);
      TestWorld world;
      engine::SceneObject& root = world.startWithObject("Field");
      content::flatGround(root, "Grass");
      engine::SceneObject& car = engine::placeCopy(content::vehicleTemplates()[vehicle],
                                                   {0, 1.0f, 0}, engine::fromEuler(0, 0, 80));
      world.runSeconds(3);
      const engine::Vec3 rest = car.transform().position();
      engine::Input::setAxis("Vertical", c.vertical);
      engine::Input::setAxis("Horizontal", c.horizontal);
      world.runSeconds(5);
      engine::Input::setAxis("Vertical", 0);
      engine::Input::setAxis("Horizontal", 0);
      EXPECT_GT(glm::distance(rest, car.transform().position()), 5.0f);
      EXPECT_GT((car.transform().rotation() * engine::kUp).y, 0.9f) << "back on its wheels";
    }
}

}  // namespace
