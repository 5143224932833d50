#pragma once

#include <vector>

#include "content/art/mesh_data.h"
#include "engine/math.h"

// The shapes models are made of. Every generator is a pure function: the same numbers give the
// same triangles. Lengths are metres; uvs run one unit per metre, so textures keep their scale
// on parts of any size.
namespace content::art {

// Boxes centred on the origin, `size` across. A bevelled box keeps its faces flat and cuts its
// edges at 45 degrees, shaded round so they catch the light; a rounded box turns them in
// quarter circles of `segments` steps.
MeshData bevelledBox(const engine::Vec3& size, float bevel);
MeshData roundedBox(const engine::Vec3& size, float radius, int segments = 4);

// A point of an outline or cross-section with its outward normal; `u` is the distance walked
// along the outline to it.
struct ProfilePoint {
  engine::Vec2 position{0.0f};
  engine::Vec2 normal{0.0f};
  float u = 0.0f;
};
using Profile = std::vector<ProfilePoint>;

struct Corner {
  engine::Vec2 at{0.0f};
  float radius = 0.0f;  // 0 keeps the corner sharp
  int segments = 0;     // steps of its arc; 0 takes the outline's own
};
// A closed outline through the corners (either way round; it comes out counter-clockwise), each
// rounded with its own radius. A sharp corner appears twice, once with each edge's normal.
Profile roundedOutline(const std::vector<Corner>& corners, int segmentsPerCorner = 3);
Profile circleOutline(float radius, int segments);
// An open path through the corners, its inner corners rounded; its front lies to the right of
// the way it runs.
Profile roundedPath(const std::vector<Corner>& corners, int segmentsPerCorner = 3);

// A side outline in the (z, y) plane extruded across x, `width` wide and centred on x = 0, its
// side edges rounded with `bevel`. The outline may be concave (wheel arches).
MeshData extrudedOutline(const Profile& outline, float width, float bevel, int bevelSegments = 2);

// Cross-sections of equal point counts joined in order into a skin, each point with its normal.
struct Ring {
  std::vector<engine::Vec3> points;
  std::vector<engine::Vec3> normals;
};
// `closed` joins each ring's last point to its first; `caps` closes both ends flat.
MeshData loft(const std::vector<Ring>& rings, bool closed, bool caps);
// A profile's points placed in a plane: x along `across`, y along `up`, around `centre`.
Ring ringOf(const Profile& profile, const engine::Vec3& centre, const engine::Vec3& across,
            const engine::Vec3& up, engine::Vec2 scale = engine::Vec2(1.0f));

// A round tube through the points; its corners bend with `bendRadius`.
MeshData tube(const std::vector<engine::Vec3>& path, float radius, int sides = 10,
              float bendRadius = 0.0f, bool caps = true);

// An open profile of (radius, z) points, with normals in the same plane, turned about the z
// axis; u runs around, v along the profile.
MeshData lathe(const Profile& profile, int segments);

// Wheels turn about z and are centred on the origin.
struct TyreShape {
  float radius = 0.4f;  // over the tread
  float width = 0.3f;
  float rimRadius = 0.26f;  // where the sidewall meets the rim
  float treadDepth = 0.035f;
  int blocks = 18;          // per row, around the tyre
  float treadAngle = 0.0f;  // degrees the blocks lean from square: chevrons
  int segments = 20;        // around the carcass
};
// A tyre with chunky tread blocks on its face and shoulders and bevelled sidewalls.
MeshData tyre(const TyreShape& shape);
// The same tyre spinning too fast to show its blocks: smooth, the tread smeared into bands.
MeshData spinningTyre(const TyreShape& shape);

struct RimShape {
  float radius = 0.26f;  // the barrel the tyre sits on
  float width = 0.26f;
  int spokes = 6;
  float hubRadius = 0.07f;
  int segments = 16;
};
// A rim whose spokes, hub and nuts face +z, the barrel dark inside.
MeshData rim(const RimShape& shape);
// The rim spinning too fast to show its spokes: the spokes smeared into a disc.
MeshData spinningRim(const RimShape& shape);

// Triangles (indices into the polygon) covering a closed polygon, wound the way it runs; ear
// clipping, so concave outlines are fine.
std::vector<std::uint32_t> triangulatePolygon(const std::vector<engine::Vec2>& polygon);

}  // namespace content::art
