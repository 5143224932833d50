/*
 * While engaged, a service reads the driven car at the start of each frame, lets the Autopilot
 * decide and writes the decision into the input system. It looks the car up afresh every frame,
 * gives the pilot a route when the car changes, and lets go of the controls while the car is
 * frozen. Other code switches it through engageAutopilot or the scenario command; senseVehicle and
 * driveFrame also work without the service.
 */
#include "app/autopilot_service.h"

#include <algorithm>

#include "content/level_scenes.h"
#include "content/levels/level_catalog.h"
#include "core/driven_vehicle.h"
#include "core/level_rules.h"
#include "core/pref_keys.h"
#include "engine/input.h"
#include "engine/preferences.h"
#include "engine/scenes.h"
#include "engine/time.h"
#include "gameplay/vehicle/offroad_car_controller.h"
#include "gameplay/vehicle_recovery.h"
#include "platform/runtime.h"

Autopilot::Vehicle senseVehicle(const OffroadCarController& car) {
  Autopilot::Vehicle v;
  const engine::Transform& t = car.transform();
  v.position = t.position();
  v.rotation = t.rotation();
  if (car.m_rigidbody) v.velocity = car.m_rigidbody->velocity();
  // The extremes start inside out, so that the first wheel with a collider sets both. Wheels at z
  // 1.4 and -1.3 give a wheelbase of 2.7 m; with no collider, or all of them at one z, the default
  // stays.
  float front = -1e9f;
  float rear = 1e9f;
  for (const Offroad_Wheel& wheel : car.Wheels) {
    if (!wheel.wheelCollider) continue;
    const float z = t.inverseTransformPoint(wheel.wheelCollider->transform().position()).z;
    front = std::max(front, z);
    rear = std::min(rear, z);
  }
  if (front > rear) v.wheelBase = front - rear;
  // The pilot divides by the steering angle and the top speed, so both are kept at 1 or more.
  v.steeringAngle = std::max(car.SteeringAngle, 1.0f);
  v.topSpeed = std::max(car.topSpeed(), 1.0f);
  return v;
}

Autopilot::Controls driveFrame(Autopilot& pilot, const OffroadCarController& car, float seconds) {
  const Autopilot::Controls c = pilot.drive(senseVehicle(car), seconds);
  engine::Input::setAxis("Horizontal", c.horizontal);
  engine::Input::setAxis("Vertical", c.vertical);
  engine::Input::setKey(engine::Keys::kSpace, c.handBrake);
  return c;
}

namespace {

class AutopilotService : public engine::Service {
 public:
  explicit AutopilotService(engine::Runtime&) {}

  // The controls are released only on a change from on to off, so switching off twice does not
  // disturb a player's input. Forgetting the car makes the next frame start over on the current
  // route, even if the car is the same.
  void engage(bool on) {
    if (engaged_ && !on) release();
    engaged_ = on;
    driving_ = nullptr;
  }
  bool engaged() const { return engaged_; }

  void beginFrame() override {
    if (!engaged_) return;
    OffroadCarController* car = findCar();
    if (!car) return;
    if (driving_ != car) {
      driving_ = car;
      pilot_.follow(currentRoute());
    }
    // A frozen vehicle (paused, finished) is not driven: a player lets go of the controls.
    if (!car->m_rigidbody || car->m_rigidbody->isKinematic()) {
      // driving_ is kept, so the pilot goes on along the same route once the car is free again.
      release();
      return;
    }
    // Turned over or stuck past backing out: put back on the road, as a player would ask.
    if (VehicleRecovery* recovery = VehicleRecovery::instance.get();
        recovery && recovery->canRecover()) {
      recovery->Recover();
      // Recovery moves the car, so the pilot has to search the whole route for it before it drives
      // on in this same frame.
      pilot_.relocate();
    }
    driveFrame(pilot_, *car, engine::Time::frameDuration());
  }

 private:
  static OffroadCarController* findCar() {
    engine::SceneObject* vehicle = DrivenVehicle::get();
    return vehicle ? vehicle->component<OffroadCarController>() : nullptr;
  }

  // The open world is checked first because its route does not depend on the level number. A
  // number outside 1 to levelCount gives an empty route, which leaves the controls at rest; it is
  // static because a reference is returned.
  static const content::Route& currentRoute() {
    if (engine::Scenes::activeSceneName() == content::kOpenWorldScene)
      return content::openWorldRoute();
    const int level = engine::Preferences::getInt(PrefKeys::kLevelNo);
    static const content::Route none;
    return level >= 1 && level <= levelRules().levelCount ? content::levelRoute(level) : none;
  }

  // Input values set by the pilot are put back to neutral here, so that the last throttle or hand
  // brake does not stay on.
  static void release() {
    engine::Input::setAxis("Horizontal", 0);
    engine::Input::setAxis("Vertical", 0);
    engine::Input::setKey(engine::Keys::kSpace, false);
  }

  bool engaged_ = false;
  engine::Ref<OffroadCarController> driving_;
  Autopilot pilot_;
};

}  // namespace

void engageAutopilot(engine::Runtime& runtime, bool on) {
  runtime.service<AutopilotService>().engage(on);
}

// A service that is not found counts as not engaged.
bool autopilotEngaged(engine::Runtime& runtime) {
  const auto* service = runtime.findService<AutopilotService>();
  return service && service->engaged();
}

void addAutopilotCommand(ScenarioCommands& commands) {
  commands.addCommand("autopilot", {"on|off", "hands the wheel to the autopilot or takes it back"},
                      [](const ScenarioCall& call) -> std::string {
                        const auto& args = call.args;
                        // Wrong arguments change nothing and return a message; a valid call
                        // returns an empty string.
                        if (args.size() != 1 || (args[0] != "on" && args[0] != "off"))
                          return "autopilot needs 'on' or 'off'";
                        engageAutopilot(call.runtime, args[0] == "on");
                        return "";
                      });
}
