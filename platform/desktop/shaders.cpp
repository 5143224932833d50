#include "platform/desktop/shaders.h"

namespace desktop::shaders {

std::string depthVertexSource(bool instanced) {
  return std::string("#version 330 core\n") + (instanced ? "#define INSTANCED\n" : "") + R"(
layout(location = 0) in vec3 aPosition;
#ifdef INSTANCED
layout(location = 6) in mat4 aInstance;
#endif
uniform mat4 uModel;
uniform mat4 uLightMatrix;
void main() {
#ifdef INSTANCED
  gl_Position = uLightMatrix * uModel * aInstance * vec4(aPosition, 1.0);
#else
  gl_Position = uLightMatrix * uModel * vec4(aPosition, 1.0);
#endif
}
)";
}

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

// The nearest pixel of the picture, read without the sampler: no filtering, no coordinates to
// interpolate.
const char* const kScaleNearestFragment = R"(#version 330 core
uniform sampler2D uPicture;
uniform vec2 uStep;  // the picture's pixels per window pixel
out vec4 fragColor;
void main() { fragColor = vec4(texelFetch(uPicture, ivec2(gl_FragCoord.xy * uStep), 0).rgb, 1.0); }
)";

// The clear sky along a direction, in screen terms: the zenith-to-horizon gradient and the
// sun's wide glow. Shared by the sky and by surfaces that mirror it.
const char* const kSkyColourSource = R"(
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uSunDirection;  // towards the sun
uniform vec3 uSunColor;
vec3 skyColour(vec3 d) {
  float up = clamp(d.y, 0.0, 1.0);
  vec3 c = mix(uHorizon, uZenith, sqrt(up));
  // Powers by squaring: the software renderer's pow() costs many times a multiply.
  float s2 = max(dot(d, uSunDirection), 0.0);
  s2 *= s2;
  float s4 = s2 * s2;
  float s8 = s4 * s4;
  float s64 = s8 * s8;
  s64 *= s64;
  s64 *= s64;
  return c + uSunColor * (0.2 * s4 * s2 + 0.35 * s64);
}
)";

// A full-screen triangle; each pixel looks along its view ray.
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

// The gradient, the sun's disc (half a degree across its radius) and, with CLOUDS, two layers
// of drifting noise on a high flat deck: thick parts grey, thin edges and the side towards the
// sun lit. Two texture reads a pixel: the software renderer pays for each.
const char* const kSkyFragmentBody = R"(
in vec3 vRay;
uniform sampler2D uClouds;
uniform float uTime;
uniform float uCoverage;
out vec4 fragColor;
void main() {
  vec3 d = normalize(vRay);
  vec3 colour = skyColour(d);
  float s = dot(d, uSunDirection);
  colour = mix(colour, vec3(1.0, 0.98, 0.9), smoothstep(0.99995, 0.99997, s));
#ifdef CLOUDS
  vec2 deck = d.xz / (max(d.y, 0.0) + 0.1) * 0.16 + uTime * vec2(0.003, 0.001);
  // Both layers in one read: the broad one in red, a finer one baked into green.
  vec4 near = texture(uClouds, deck);
  float density = near.r * 0.7 + near.g * 0.3;
  float cover = smoothstep(1.0 - uCoverage, 1.0 - uCoverage + 0.22, density);
  cover *= smoothstep(0.0, 0.12, d.y);
  float sunward = texture(uClouds, deck + uSunDirection.xz * 0.025).r;
  float light = clamp(0.62 + (density - sunward) * 3.0, 0.0, 1.0);
  float glow = max(s, 0.0);
  glow *= glow * glow;
  light = max(light, glow * glow * glow * glow);
  vec3 cloud = mix(vec3(0.66, 0.7, 0.77), vec3(1.0, 0.97, 0.92), light);
  colour = mix(colour, mix(cloud, uHorizon, 1.0 - smoothstep(0.0, 0.35, d.y)), cover * 0.92);
#endif
  fragColor = vec4(colour, 1.0);
}
)";

std::string skySource(bool clouds) {
  return std::string("#version 330 core\n") + (clouds ? "#define CLOUDS\n" : "") +
         kSkyColourSource + kSkyFragmentBody;
}

// A soft patch on the ground: dark over an inner rectangle, fading out to its edge.
const char* const kBlobVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aCorner;
layout(location = 2) in vec2 aInner;
layout(location = 3) in float aOpacity;
uniform mat4 uViewProjection;
out vec2 vCorner;
out vec2 vInner;
out float vOpacity;
void main() {
  vCorner = aCorner;
  vInner = aInner;
  vOpacity = aOpacity;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const char* const kBlobFragment = R"(#version 330 core
in vec2 vCorner;
in vec2 vInner;
in float vOpacity;
out vec4 fragColor;
void main() {
  vec2 q = max(abs(vCorner) - vInner, 0.0) / (1.0 - vInner);
  float edge = 1.0 - smoothstep(0.0, 1.0, length(q));
  fragColor = vec4(0.0, 0.0, 0.0, vOpacity * edge);
}
)";

// Camera-facing particle quads, built on the CPU in world space with the fog in their colour;
// each is a soft round puff.
const char* const kParticleVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aCorner;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vCorner;
out vec4 vColor;
void main() {
  vCorner = aCorner;
  vColor = aColor;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const char* const kParticleFragment = R"(#version 330 core
in vec2 vCorner;
in vec4 vColor;
out vec4 fragColor;
void main() {
  float puff = 1.0 - smoothstep(0.3, 1.0, length(vCorner));
  if (puff <= 0.0) discard;
  fragColor = vec4(vColor.rgb, vColor.a * puff);
}
)";

}  // namespace desktop::shaders
