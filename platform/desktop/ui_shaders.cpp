#include "platform/desktop/ui_shaders.h"

namespace desktop::shaders {

// Screen-space quads in window pixels (origin top-left). Mode 0: texture times colour;
// mode 1: a signed-distance glyph atlas.
const char* const kSpriteVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uViewport;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPosition.x / uViewport.x * 2.0 - 1.0, 1.0 - aPosition.y / uViewport.y * 2.0,
                     0.0, 1.0);
}
)";

const char* const kSpriteFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uMode;
out vec4 fragColor;
void main() {
  vec4 texel = texture(uTexture, vUv);
  if (uMode == 1) {
    float distance = texel.r;
    float width = max(fwidth(distance) * 0.75, 0.01);
    float alpha = smoothstep(0.5 - width, 0.5 + width, distance);
    fragColor = vec4(vColor.rgb, vColor.a * alpha);
  } else {
    fragColor = texel * vColor;
  }
}
)";

}  // namespace desktop::shaders
