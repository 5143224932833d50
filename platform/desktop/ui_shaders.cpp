#include "platform/desktop/ui_shaders.h"

namespace desktop::shaders {

// aLocal is the pixel's place relative to the shape's centre and aHalfSize its half extent, both
// in the shape's own pixels; aShape holds the corner radius, the edge's softness and the outline
// width.
const char* const kWidgetVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;
layout(location = 4) in vec2 aHalfSize;
layout(location = 5) in vec3 aShape;
layout(location = 6) in vec4 aOutline;
layout(location = 7) in vec4 aHole;
uniform vec2 uViewport;
out vec2 vUv;
out vec4 vColor;
out vec2 vLocal;
flat out vec2 vHalfSize;
flat out vec3 vShape;
flat out vec4 vOutline;
flat out vec4 vHole;
void main() {
  vUv = aUv;
  vColor = aColor;
  vLocal = aLocal;
  vHalfSize = aHalfSize;
  vShape = aShape;
  vOutline = aOutline;
  vHole = aHole;
  gl_Position = vec4(aPosition.x / uViewport.x * 2.0 - 1.0, 1.0 - aPosition.y / uViewport.y * 2.0,
                     0.0, 1.0);
}
)";

const char* const kFlatFragment = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() {
  fragColor = vColor;
}
)";

const char* const kImageFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
  fragColor = texture(uTexture, vUv) * vColor;
}
)";

// vShape.y is how far the halo reaches past the outline in distance units and vOutline its
// colour; the glyph is laid over its halo.
const char* const kTextFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
flat in vec3 vShape;
flat in vec4 vOutline;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
  float distance = texture(uTexture, vUv).r;
  float width = max(fwidth(distance) * 0.75, 0.01);
  float glyph = vColor.a * smoothstep(0.5 - width, 0.5 + width, distance);
  float reach = max(vShape.y, 0.02);
  float halo = vOutline.a * smoothstep(0.5 - reach, 0.5 - reach * 0.4, distance) * (1.0 - glyph);
  float alpha = glyph + halo;
  fragColor = vec4((vColor.rgb * glyph + vOutline.rgb * halo) / max(alpha, 1e-4), alpha);
}
)";

// A shadow is the same rounded rectangle with a wide soft edge and no outline, left out where its
// caster (the hole) lies over it.
const char* const kShapeFragment = R"(#version 330 core
in vec4 vColor;
in vec2 vLocal;
flat in vec2 vHalfSize;
flat in vec3 vShape;
flat in vec4 vOutline;
flat in vec4 vHole;
out vec4 fragColor;
float box(vec2 p, float radius) {
  vec2 q = abs(p) - vHalfSize + radius;
  return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
}
void main() {
  float d = box(vLocal, vShape.x);
  float soft = vShape.y;
  float coverage = 1.0 - smoothstep(-soft, soft, d);
  coverage *= vHole.w > 0.0 ? smoothstep(-0.5, 0.5, box(vLocal - vHole.xy, vHole.z)) : 1.0;
  // The outline blends into the fill by premultiplied colour, so a clear fill leaves a ring.
  float inside = vShape.z > 0.0 ? smoothstep(vShape.z - 0.5, vShape.z + 0.5, -d) : 1.0;
  vec4 mixed = mix(vec4(vOutline.rgb * vOutline.a, vOutline.a), vec4(vColor.rgb * vColor.a, vColor.a),
                   inside);
  fragColor = vec4(mixed.rgb / max(mixed.a, 1e-4), mixed.a * coverage);
}
)";

}  // namespace desktop::shaders
