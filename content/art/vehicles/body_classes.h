#pragma once

#include "content/art/vehicles/body_parts.h"

// One recipe per class of vehicle, each putting its body together from the parts.
namespace content::art {

void buildOpenTop(BodyBuilder& b);
void buildPickup(BodyBuilder& b);
void buildHeavyPickup(BodyBuilder& b);
void buildDesertRacer(BodyBuilder& b);
void buildSuv(BodyBuilder& b);
void buildBuggy(BodyBuilder& b);
void buildMilitaryTruck(BodyBuilder& b);
void buildFlatbed(BodyBuilder& b);
void buildTanker(BodyBuilder& b);

}  // namespace content::art
