#pragma once

#include <vector>

#include "content/art/mesh_kit.h"
#include "content/art/vehicles/vehicle_model.h"

// The parts bodies are put together from. Each adds its meshes to the builder's model at the
// places the layout gives; a class's recipe picks the parts and their proportions.
namespace content::art {

struct BodyBuilder {
  const BodyLayout& layout;
  const BodyShape& shape;
  VehicleModel model;

  void add(Finish finish, const MeshData& part, const engine::Mat4& at = engine::Mat4(1.0f),
           const engine::Vec4& tint = engine::Vec4(1.0f));
  // The part at `at` and its mirror image across x = 0.
  void addPair(Finish finish, const MeshData& part, const engine::Mat4& at,
               const engine::Vec4& tint = engine::Vec4(1.0f));
  void box(Finish finish, const engine::Vec3& centre, const engine::Vec3& size, float bevel = 0.02f,
           const engine::Quat& rotation = engine::kIdentity);
  void boxPair(Finish finish, const engine::Vec3& centre, const engine::Vec3& size,
               float bevel = 0.02f);
  void tube(Finish finish, const std::vector<engine::Vec3>& path, float radius, float bend = 0.12f);
  void tubePair(Finish finish, const std::vector<engine::Vec3>& path, float radius,
                float bend = 0.12f);
};

// A side outline in (z, y): its bottom runs along y = `bottom` from `rear` to `front`, cut by
// every wheel arch (grown by `archGrow`) that reaches above it; its top runs through `top`,
// from the front to the rear.
Profile sideOutline(const BodyLayout& layout, float bottom, float rear, float front,
                    const std::vector<Corner>& top, float archGrow = 0);
// The same outline extruded across the body, `width` wide, into `finish`.
void addSidePanel(BodyBuilder& b, Finish finish, const Profile& outline, float width, float x = 0);

// Fenders standing out around the arches, from `bottom` up; in black plastic or paint.
void addFlares(BodyBuilder& b, Finish finish, float bottom, float thickness);

// A closed cab over the lower body: raked windscreen, side windows split by pillars at the
// given z, a rear window; `width` across.
struct CabShape {
  float front;      // z of the windscreen's foot
  float rear;       // z of the back wall's foot
  float rake;       // how far back the windscreen's top leans, m
  float rearSlope;  // how far forward the back wall's top leans, m
  float width;
  std::vector<float> pillars;  // z of the pillars between the side windows
};
void addCab(BodyBuilder& b, const CabShape& cab);

}  // namespace content::art
