#pragma once

#include "content/art/mesh_data.h"

// The base camp the garage shows its vehicles in: a turntable for the vehicle and the gear of a
// workshop yard about it. Like the courses' scenery, models stand on the origin (y up) at their
// size in metres, coloured by their vertices with their own creases shaded.
namespace content::art {

// The turntable's deck: a disc `radius` across at y = `height`, inside its striped edge, its
// uvs in metres so a ground texture keeps its scale on it.
MeshData turntableDeck(float radius, float height);
// The deck's edge: a band of hazard stripes round it and a dark steel skirt down to the ground.
MeshData turntableRim(float radius, float height);

// A stack of `count` worn tyres lying flat, each a little off the one below.
MeshData tyreStack(int count, int seed);
// A red rolling tool chest about 1.1 m tall, its drawers facing +z.
MeshData toolChest();
// A steel workbench 2 m long with a wooden top and a vice, its front facing +z.
MeshData workbench();
// A traffic cone 0.7 m tall.
MeshData trafficCone();
// A wooden pallet carrying a few jerry cans.
MeshData palletOfCans(int seed);

// A flagpole `height` tall, its flag flying towards +x.
MeshData flagpole(float height);
// A floodlight mast `height` tall with two lamps facing +z, tilted down; the lamps' glass is
// apart so that it can glow.
struct Floodlight {
  MeshData mast;
  MeshData glass;
};
Floodlight floodlight(float height);
// A shelter frame `size` across (x wide, z deep, y to the front eave): steel posts, beams and
// braces under a sagging tarpaulin that falls towards the back; open at the front (+z).
MeshData shelter(const engine::Vec3& size);

}  // namespace content::art
