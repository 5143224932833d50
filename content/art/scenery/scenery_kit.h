#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/art/mesh_data.h"

// The scenery of the courses and the open world, each a pure function of its numbers: the same
// seed grows the same tree. Models stand on the origin (y up), at their natural size in metres,
// coloured by their vertices with the shade of their own creases baked in; a placement scales
// and turns them.
namespace content::art {

// A fir about 10 m tall: a tapered trunk under four drooping tiers of needles.
MeshData conifer(int seed);
// A leafy tree about 7 m tall: a trunk that forks into a crown of lumpy foliage.
MeshData broadleafTree(int seed);
// A low shrub about 1.2 m high.
MeshData bush(int seed);
// A boulder about 1 m across with cut faces and darker strata.
MeshData rock(int seed);
// A felled trunk 4 m long lying along x, its cut ends showing pale wood.
MeshData log();
// A round bale of hay 1.5 m across lying on its side along x.
MeshData hayBale();
// An oil drum 0.9 m tall with two darker hoops; `red` picks red over blue.
MeshData barrel(bool red);
// A chevron sign on a post, pointing to +x (a bend to the right); mirror it for the left.
MeshData chevronSign();
// A route marker: a pole with a pennant, 2.2 m tall.
MeshData markerFlag();
// A gate over a road `width` wide, facing +z: two posts and a chequered banner across the top.
MeshData arch(float width);
// A wooden post-and-plank fence with a post standing on each point, two planks between them.
MeshData woodFence(const std::vector<engine::Vec3>& posts);
// A steel guard rail: a post on each point and a ribbed beam along them at bumper height,
// facing the side `towards` gives at each point (the road).
MeshData guardRail(const std::vector<engine::Vec3>& posts,
                   const std::vector<engine::Vec3>& towards);
// A bevelled beam from `a` to `b` (its middle line), `size` across and high, in one colour.
MeshData beamBetween(const engine::Vec3& a, const engine::Vec3& b, engine::Vec2 size,
                     const engine::Vec4& color);
// Machinery, in its own space with the deck's top at y = 0 and its length along z: a steel
// deck with hazard stripes at both ends and yellow side rails, its ends bevelled down by `drop`
// over `chamfer` metres (none when 0).
MeshData platformDeck(float width, float length, float chamfer, float drop);
// A lattice tower `height` tall standing on y = 0, `length` long along z.
MeshData liftTower(float height, float length);
// A hydraulic ram's barrel (from y = 0 up `length`) or its chrome rod (from y = 0 down).
MeshData ramBarrel(float length);
MeshData ramRod(float length);
// Far mountains in a ring of `radius` metres about the origin, fading towards the sky's colour
// higher up; drawn beyond the land, no vehicle reaches them.
MeshData mountainRing(float radius, int seed);

}  // namespace content::art
