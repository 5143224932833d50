#pragma once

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
// Far mountains in a ring of `radius` metres about the origin, fading towards the sky's colour
// higher up; drawn beyond the land, no vehicle reaches them.
MeshData mountainRing(float radius, int seed);

}  // namespace content::art
