/*
 * Notes footprints where the wheels touch soft ground and turns them into one fading mesh. onStart
 * makes a separate object for the mesh and one trail per wheel, onFrame drops expired footprints
 * and adds new ones through follow, and onBeforeDraw rebuilds the whole mesh from the trails.
 * Footprints are stored in world space, so the object that draws them is put back at the origin,
 * unrotated, before each layout.
 */
#include "gameplay/tyre_tracks.h"

#include <optional>

#include "engine/material.h"
#include "engine/scene.h"
#include "engine/time.h"

namespace {

// How dark and how strong a fresh track is on each ground; none on hard ground or in water.
std::optional<engine::Color> trackTint(GroundKind kind) {
  switch (kind) {
    case GroundKind::Mud:
      return engine::Color{0.13f, 0.09f, 0.06f, 0.6f};
    case GroundKind::Grass:
      return engine::Color{0.16f, 0.2f, 0.08f, 0.4f};
    case GroundKind::Dry:
      return engine::Color{0.3f, 0.23f, 0.16f, 0.3f};
    default:
      return std::nullopt;
  }
}

std::shared_ptr<engine::Material> trackMaterial() {
  // Built on the first call and shared by every vehicle's tracks, so a change to it shows on all
  // of them.
  static const auto material = [] {
    auto m = engine::Material::create("TyreTracks", engine::Color::white());
    m->transparent = true;
    m->roughness = 0.9f;
    return m;
  }();
  return material;
}

}  // namespace

void TyreTracks::onStart() {
  engine::SceneObject& tracks = object().scene().createObject(object().name() + "Tracks");
  mesh_ = std::make_shared<engine::Mesh>();
  mesh_->name = "TyreTracks";
  auto& renderer = tracks.addComponent<engine::MeshRenderer>();
  renderer.mesh = mesh_;
  renderer.material = trackMaterial();
  renderer.castShadows = false;
  tracks_ = tracks;
  // Trails pair with wheels by index and are sized only here; a wheel added later has no trail and
  // onFrame passes it over.
  trails_.assign(wheels.size(), {});
}

void TyreTracks::onDestroyed() {
  if (engine::SceneObject* tracks = tracks_.get()) engine::destroy(*tracks);
}

std::size_t TyreTracks::footprintCount() const {
  std::size_t count = 0;
  for (const Trail& t : trails_) count += t.prints.size();
  return count;
}

// Footprints are a few frames apart at any speed, so every other frame notes them in time.
void TyreTracks::onFrame() {
  if (engine::Time::frameCount() % 2 != 1) return;
  const double now = engine::Time::sinceStart();
  for (std::size_t i = 0; i < wheels.size() && i < trails_.size(); ++i) {
    // Prints are appended in time order, so the oldest is at the front and expiry can stop at the
    // first young one. It runs even for a wheel that is gone, whose tracks must still age.
    std::deque<Footprint>& prints = trails_[i].prints;
    while (!prints.empty() && now - prints.front().time > lifetime) prints.pop_front();
    if (engine::WheelCollider* wheel = wheels[i].get()) follow(*wheel, trails_[i], now);
  }
}

void TyreTracks::follow(engine::WheelCollider& wheel, Trail& trail, double now) {
  engine::WheelHit hit;
  std::optional<engine::Color> tint;
  if (wheel.groundHit(hit)) tint = trackTint(trail.ground.of(hit));
  if (!tint) {
    // Ends the run: the next print is marked as a start, so no quad bridges the stretch in the air
    // or on hard ground.
    trail.onGround = false;
    return;
  }
  const bool fresh = !trail.onGround;
  if (!fresh && glm::distance(trail.lastAt, hit.point) < spacing) return;
  // With the normal (0, 1, 0) and forward (0, 0, 1) this gives (1, 0, 0), the sideways direction
  // the strip is widened along.
  const engine::Vec3 across = glm::normalize(glm::cross(hit.normal, hit.forwardDir));
  // Raised 1.5 cm along the normal so the strip does not lie in the same plane as the ground and
  // flicker.
  trail.prints.push_back({hit.point + hit.normal * 0.015f, hit.normal, across, *tint, now, fresh});
  if (trail.prints.size() > longest) trail.prints.pop_front();
  trail.lastAt = hit.point;
  trail.onGround = true;
}

void TyreTracks::onBeforeDraw() {
  if (!mesh_) return;
  if (engine::SceneObject* tracks = tracks_.get())
    tracks->transform().setPositionAndRotation({0, 0, 0}, engine::kIdentity);
  layOut(engine::Time::sinceStart());
}

// One strip of quads per unbroken run of footprints, fading with age.
void TyreTracks::layOut(double now) {
  engine::Mesh& m = *mesh_;
  m.positions.clear();
  m.normals.clear();
  m.uvs.clear();
  m.colors.clear();
  m.indices.clear();
  const float half = width / 2;
  for (const Trail& trail : trails_)
    for (std::size_t i = 0; i < trail.prints.size(); ++i) {
      const Footprint& p = trail.prints[i];
      // At the default lifetime of 14 s, a mud print 3.5 s old has a fade of 0.75 and an alpha of
      // 0.6 * 0.75 = 0.45.
      const float fade = 1.0f - static_cast<float>((now - p.time) / lifetime);
      engine::Color c = p.tint;
      c.a *= std::max(fade, 0.0f);
      const auto first = static_cast<std::uint32_t>(m.positions.size());
      for (float side : {-1.0f, 1.0f}) {
        m.positions.push_back(p.at + p.across * (side * half));
        m.normals.push_back(p.normal);
        m.uvs.push_back({side * 0.5f + 0.5f, static_cast<float>(i) * spacing});
        m.colors.push_back(c);
      }
      // The i == 0 test is needed besides startsTrack: once older prints are dropped, the front
      // one may be from mid-run, and first - 2 would reach another trail's vertices or wrap below
      // zero.
      if (p.startsTrack || i == 0) continue;
      // For the second print of the first trail first is 2, giving the triangles 0, 2, 3 and 0, 3,
      // 1.
      const std::uint32_t lastLeft = first - 2, lastRight = first - 1, left = first,
                          right = first + 1;
      m.indices.insert(m.indices.end(), {lastLeft, left, right, lastLeft, right, lastRight});
    }
  ++m.revision;
}
