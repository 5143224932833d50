#pragma once

#include <memory>
#include <string>

#include "engine/color.h"
#include "engine/math.h"
#include "engine/mesh.h"
#include "engine/scene_object.h"

namespace content {

enum class Primitive { Box, Sphere, Cylinder, Capsule };

// A child object that draws a primitive, posed and sized in its parent's space.
engine::SceneObject& visual(engine::SceneObject& parent, const std::string& name, Primitive shape,
                            const engine::Vec3& position, const engine::Vec3& scale,
                            engine::Color color, const engine::Quat& rotation = engine::kIdentity);
// A primitive drawn on the object itself.
void drawAs(engine::SceneObject& object, Primitive shape, engine::Color color);

}  // namespace content
