#pragma once

#include "content/levels/course_land.h"
#include "engine/mesh.h"

namespace content {

// Paints a course's land (a heightfield mesh of `land`'s grid): layer weights of grass, bare
// patches of dirt, rock on slopes too steep to drive and mud where water stands,
// and colours of lighter and darker patches of grass with the hollows in shade.
void paintLand(engine::Mesh& mesh, const ShapedLand& land, const LandPlan& plan);

}  // namespace content
