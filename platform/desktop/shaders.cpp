#include "platform/desktop/shaders.h"

namespace desktop::shaders {

const char* const kSurfaceVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform mat4 uLightMatrix;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vShadow;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = uNormalMatrix * aNormal;
  vUv = aUv;
  vShadow = uLightMatrix * world;
  gl_Position = uViewProjection * world;
}
)";

// Flags: 1 main texture, 2 emission texture, 4 detail texture, 8 shadows, 16 specular, 32 fog.
const char* const kSurfaceFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vShadow;
uniform int uFlags;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform float uSmoothness;
uniform sampler2D uMainTexture;
uniform sampler2D uEmissionTexture;
uniform sampler2D uDetailTexture;
uniform sampler2DShadow uShadowMap;
uniform vec4 uMainTransform;
uniform vec4 uEmissionTransform;
uniform vec4 uDetailTransform;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform float uFogDensity;
uniform float uShadowTexel;
out vec4 fragColor;

vec4 sampleSlot(sampler2D slot, vec4 transform) {
  vec2 uv = vUv * transform.xy + transform.zw;
  // Our uv origin is the bottom-left; the texture rows were uploaded top row first.
  return texture(slot, vec2(uv.x, 1.0 - uv.y));
}

float lit() {
  if ((uFlags & 8) == 0) return 1.0;
  vec3 p = vShadow.xyz / vShadow.w * 0.5 + 0.5;
  if (p.x < 0.0 || p.x > 1.0 || p.y < 0.0 || p.y > 1.0 || p.z > 1.0) return 1.0;
  float sum = 0.0;
  for (int i = -1; i <= 1; i += 2)
    for (int j = -1; j <= 1; j += 2)
      sum += texture(uShadowMap, vec3(p.xy + vec2(i, j) * 0.5 * uShadowTexel, p.z - 0.0015));
  return sum * 0.25;
}

void main() {
  vec4 albedo = uColor;
  if ((uFlags & 1) != 0) albedo *= sampleSlot(uMainTexture, uMainTransform);
  if ((uFlags & 4) != 0) albedo.rgb *= sampleSlot(uDetailTexture, uDetailTransform).rgb * 2.0;
  vec3 n = normalize(gl_FrontFacing ? vNormal : -vNormal);
  vec3 toLight = -uLightDirection;
  float diffuse = max(dot(n, toLight), 0.0) * lit();
  vec3 colour = albedo.rgb * (uAmbient + uLightColor * diffuse);
  if ((uFlags & 16) != 0 && diffuse > 0.0) {
    vec3 h = normalize(toLight + normalize(uCameraPosition - vWorld));
    float power = exp2(2.0 + 9.0 * uSmoothness);
    colour += uLightColor * pow(max(dot(n, h), 0.0), power) * uSmoothness * 0.5;
  }
  vec3 emission = uEmission;
  if ((uFlags & 2) != 0) emission *= sampleSlot(uEmissionTexture, uEmissionTransform).rgb;
  colour += emission;
  if ((uFlags & 32) != 0) {
    float d = length(uCameraPosition - vWorld) * uFogDensity;
    colour = mix(uFogColor, colour, exp(-d * d));
  }
  fragColor = vec4(colour, albedo.a);
}
)";

const char* const kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uLightMatrix;
void main() { gl_Position = uLightMatrix * uModel * vec4(aPosition, 1.0); }
)";

const char* const kDepthFragment = R"(#version 330 core
void main() {}
)";

// A full-screen triangle; each pixel looks along its view ray for the sky's gradient.
const char* const kSkyVertex = R"(#version 330 core
uniform mat4 uInverseViewProjection;
out vec3 vRay;
void main() {
  vec2 corner = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2) * 2.0 - 1.0;
  vec4 far = uInverseViewProjection * vec4(corner, 1.0, 1.0);
  vec4 near = uInverseViewProjection * vec4(corner, -1.0, 1.0);
  vRay = far.xyz / far.w - near.xyz / near.w;
  gl_Position = vec4(corner, 1.0, 1.0);
}
)";

const char* const kSkyFragment = R"(#version 330 core
in vec3 vRay;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uGround;
out vec4 fragColor;
void main() {
  float up = normalize(vRay).y;
  vec3 colour = up >= 0.0 ? mix(uHorizon, uZenith, sqrt(up)) : mix(uHorizon, uGround, sqrt(-up));
  fragColor = vec4(colour, 1.0);
}
)";

// Camera-facing particle quads, built on the CPU in world space; each is a soft round puff.
const char* const kParticleVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aCorner;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vCorner;
out vec4 vColor;
out vec3 vWorld;
void main() {
  vCorner = aCorner;
  vColor = aColor;
  vWorld = aPosition;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const char* const kParticleFragment = R"(#version 330 core
in vec2 vCorner;
in vec4 vColor;
in vec3 vWorld;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform float uFogDensity;
out vec4 fragColor;
void main() {
  float puff = 1.0 - smoothstep(0.3, 1.0, length(vCorner));
  if (puff <= 0.0) discard;
  float d = length(uCameraPosition - vWorld) * uFogDensity;
  vec3 colour = mix(uFogColor, vColor.rgb, exp(-d * d));
  fragColor = vec4(colour, vColor.a * puff);
}
)";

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
