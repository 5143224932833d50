#include "platform/desktop/shaders.h"

namespace desktop::shaders {

// The surface program is compiled once per set of features (see surfaceSource): the software
// renderer runs both sides of a branch on a uniform, so switched-off features must not be in
// the code at all. With VERTEX_LIGHTING the light and fog are worked out per vertex, which a
// software renderer does far more cheaply than per pixel.
const char* const kSurfaceVertexBody = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform mat4 uLightMatrix;
uniform vec3 uLightDirection;
uniform vec3 uCameraPosition;
uniform float uFogDensity;
uniform float uSmoothness;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vShadow;
out vec3 vLight;  // diffuse, specular, fog: per vertex when asked
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = uNormalMatrix * aNormal;
  vUv = aUv;
  vShadow = uLightMatrix * world;
  vLight = vec3(0.0, 0.0, 1.0);
#ifdef VERTEX_LIGHTING
  vec3 n = normalize(vNormal);
  vLight.x = max(dot(n, -uLightDirection), 0.0);
#ifdef SPECULAR
  vec3 h = normalize(-uLightDirection + normalize(uCameraPosition - vWorld));
  vLight.y = pow(max(dot(n, h), 0.0), exp2(2.0 + 9.0 * uSmoothness)) * min(vLight.x * 16.0, 1.0);
#endif
#ifdef FOG
  float d = length(uCameraPosition - vWorld) * uFogDensity;
  vLight.z = exp(-d * d);
#endif
#endif
  gl_Position = uViewProjection * world;
}
)";

const char* const kSurfaceFragmentBody = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vShadow;
in vec3 vLight;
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
#ifndef SHADOWS
  return 1.0;
#else
  vec3 p = vShadow.xyz / vShadow.w * 0.5 + 0.5;
#ifdef SOFT_SHADOWS
  float shade = 0.0;
  for (int i = -1; i <= 1; i += 2)
    for (int j = -1; j <= 1; j += 2)
      shade += texture(uShadowMap, vec3(p.xy + vec2(i, j) * 0.5 * uShadowTexel, p.z - 0.0015));
  shade *= 0.25;
#else
  float shade = texture(uShadowMap, vec3(p.xy, p.z - 0.0015));
#endif
  // Outside the map nothing is known to be in shadow.
  vec3 outside = step(vec3(1.0), p) + step(p, vec3(0.0));
  return max(shade, min(outside.x + outside.y + outside.z, 1.0));
#endif
}

void main() {
  vec4 albedo = uColor;
#ifdef MAIN_TEXTURE
  albedo *= sampleSlot(uMainTexture, uMainTransform);
#endif
#ifdef DETAIL_TEXTURE
  albedo.rgb *= sampleSlot(uDetailTexture, uDetailTransform).rgb * 2.0;
#endif
  float shadow = lit();
#ifdef VERTEX_LIGHTING
  float diffuse = vLight.x * shadow;
  float specular = vLight.y * shadow;
  float fog = vLight.z;
#else
  vec3 n = normalize(gl_FrontFacing ? vNormal : -vNormal);
  float diffuse = max(dot(n, -uLightDirection), 0.0) * shadow;
  float specular = 0.0;
#ifdef SPECULAR
  vec3 h = normalize(-uLightDirection + normalize(uCameraPosition - vWorld));
  specular = pow(max(dot(n, h), 0.0), exp2(2.0 + 9.0 * uSmoothness)) * min(diffuse * 16.0, 1.0);
#endif
  float d = length(uCameraPosition - vWorld) * uFogDensity;
  float fog = exp(-d * d);
#endif
  vec3 colour = albedo.rgb * (uAmbient + uLightColor * diffuse);
#ifdef SPECULAR
  colour += uLightColor * specular * uSmoothness * 0.5;
#endif
  vec3 emission = uEmission;
#ifdef EMISSION_TEXTURE
  emission *= sampleSlot(uEmissionTexture, uEmissionTransform).rgb;
#endif
  colour += emission;
#ifdef FOG
  colour = mix(uFogColor, colour, fog);
#endif
  fragColor = vec4(colour, albedo.a);
}
)";

std::string surfaceSource(int features, bool vertex) {
  static const char* const kNames[] = {"MAIN_TEXTURE", "EMISSION_TEXTURE", "DETAIL_TEXTURE",
                                       "SHADOWS",      "SPECULAR",         "FOG",
                                       "SOFT_SHADOWS", "VERTEX_LIGHTING"};
  std::string source = "#version 330 core\n";
  for (int bit = 0; bit < kSurfaceFeatureCount; ++bit)
    if (features & (1 << bit)) source += std::string("#define ") + kNames[bit] + "\n";
  return source + (vertex ? kSurfaceVertexBody : kSurfaceFragmentBody);
}

const char* const kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uLightMatrix;
void main() { gl_Position = uLightMatrix * uModel * vec4(aPosition, 1.0); }
)";

const char* const kDepthFragment = R"(#version 330 core
void main() {}
)";

// Draws a smaller picture over the whole viewport: the 3D view drawn with fewer pixels.
const char* const kScaleVertex = R"(#version 330 core
out vec2 vUv;
void main() {
  vec2 corner = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
  vUv = corner;
  gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const kScaleFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uPicture;
out vec4 fragColor;
void main() { fragColor = vec4(texture(uPicture, vUv).rgb, 1.0); }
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

}  // namespace desktop::shaders
