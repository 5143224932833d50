#pragma once

#include <vector>

#include "content/art/vehicles/body_parts.h"
#include "content/art/vehicles/exhausts.h"

// The fittings bolted onto a body: lights, grilles, bumpers, mirrors, racks, bars, exhausts,
// seats, the spare wheel and decals. Positions are in the body's space; pairs are placed on
// the right (+x) and mirrored to the left.
namespace content::art {

// Headlights facing +z, round or square by the shape, `size` across.
void addHeadlights(BodyBuilder& b, const engine::Vec3& right, float size);
void addTailLights(BodyBuilder& b, const engine::Vec3& right, const engine::Vec2& size);
// A grille on the nose at z, from `bottom` to `top`, its slats in chrome or black.
void addGrille(BodyBuilder& b, float z, float bottom, float top, float halfWidth, bool chrome);
void addBumper(BodyBuilder& b, Finish finish, const engine::Vec3& centre, const engine::Vec3& size);
// Mirrors on stalks reaching out from the body's side at `right`.
void addMirrors(BodyBuilder& b, const engine::Vec3& right);
// A bar of lamps across the roof's front edge.
void addLightBar(BodyBuilder& b, float z, float y, float halfWidth);
void addRoofRack(BodyBuilder& b, float rear, float front, float y, float halfWidth);
// The body's exhaust pipes: upright stacks or pipes under the tail.
void addExhausts(BodyBuilder& b, const std::vector<Exhaust>& exhausts);
// A spare wheel of the vehicle's own tyre and rim, its face turned along `facing`.
void addSpareWheel(BodyBuilder& b, const engine::Vec3& centre, const engine::Vec3& facing,
                   float radius, float width);
void addSeat(BodyBuilder& b, const engine::Vec3& at, float width);
// Thin dark lines where doors meet, on both sides, at each z from `bottom` to `top`.
void addDoorSeams(BodyBuilder& b, const std::vector<float>& at, float bottom, float top,
                  float halfWidth);
// White panels on both doors with the racing number in black.
void addNumberPanels(BodyBuilder& b, float z, float y, int number);
// A tube roll bar behind the seats, from the deck up to `top`.
void addRollBar(BodyBuilder& b, float z, float deck, float top, float halfWidth);

// A car's nose: grille, headlights and bumper below a hood whose front edge is at `noseTop`.
void addFrontEnd(BodyBuilder& b, float noseTop, bool chromeGrille, Finish bumper);
// A car's tail: lights below `lightsAt` and a bumper.
void addRearEnd(BodyBuilder& b, float lightsAt, Finish bumper);

}  // namespace content::art
