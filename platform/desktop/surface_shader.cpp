/*
 * Builds the GLSL text of the surface program, one stage at a time, from a mask of feature bits.
 * The mask becomes a block of defines, the prelude turns those into SEEN_TERMS and LINEAR, and the
 * stage's body follows, keeping just the branches the defines switch on. In the drawn program the
 * vertex stage hands position, normal, blend weights and light terms to the fragment stage, where
 * surface() gathers colour, alpha, normal and roughness before one of two main() versions lights
 * them. Both stages read the same defines to decide what passes between them, so they must be
 * built from the same mask.
 */
#include "platform/desktop/shaders.h"

namespace desktop::shaders {

// The surface program is compiled once per set of features (see surfaceSource): the software
// renderer runs both sides of a branch on a uniform, so switched-off features must not be in
// the code at all. With VERTEX_LIGHTING the ambient, highlight and fog are worked out per
// vertex, which a software renderer does far more cheaply than per pixel; a normal map still
// turns the sun's light per pixel.
//
// Light is added up in linear terms (colours squared, a close and cheap stand-in for the sRGB
// curve), passed through a filmic tone curve and square-rooted back for the screen; fog mixes
// in last, in screen terms, so far ground meets the sky's horizon colour exactly.
// Where the light within a triangle only changes by the shadow (light per vertex, no normal
// map, nothing mirrored), it is worked out per vertex already in screen terms, lit and in
// shadow, with the vertex colour and the fog folded in: a pixel multiplies it with its colour
// as seen and adds the rest (SEEN_TERMS). Elsewhere colours are squared into linear terms per
// pixel (LINEAR).
const char* const kSurfacePrelude = R"(
#if defined(VERTEX_LIGHTING) && !defined(NORMAL_TEXTURE) && !defined(WATER) && !defined(REFLECT)
#define SEEN_TERMS
#define LINEAR(c) (c)
#else
#define LINEAR(c) ((c) * (c))
#endif
// A linear stretch that keeps authored colours as they are up to 0.7, then a soft shoulder
// (no steeper than the stretch): highlights roll off instead of clipping.
vec3 filmic(vec3 x) {
  vec3 over = max(x - 0.7, 0.0);
  return min(x, 0.7) + 0.3 * over / (over + 0.3);
}
)";

// The attribute locations are a contract with the vertex arrays; aInstance, a mat4, takes
// locations 6 to 9. Ambient blends by the normal's height: straight up gets all sky, sideways half
// of each, straight down all ground. Fog is the share of the surface still seen: start 100 and
// density 0.01 at distance 200 give d = 1 and exp(-1), about 0.37. Shininess runs from 2 at
// roughness 1 through 64 at 0.5 to 2048 at 0, and the highlight fades out once diffuse light drops
// below 1/16, so none shows on faces turned from the sun. Without FOG, seenTerms() keeps
// everything and adds no fog colour.
const char* const kSurfaceVertexBody = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aTangent;
layout(location = 5) in vec4 aWeights;
#ifdef INSTANCED
layout(location = 6) in mat4 aInstance;
#endif
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform mat4 uLightMatrix;
uniform vec3 uLightDirection;
uniform vec3 uCameraPosition;
uniform vec2 uFog;  // start, density
uniform float uRoughness;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uLightColor;
out vec3 vWorld;
out vec3 vNormal;
out vec3 vTangent;
out vec3 vBitangent;
out vec2 vUv;
out vec4 vShadow;
out vec4 vColor;
out vec4 vWeights;
out vec3 vAmbient;
out vec3 vLight;  // diffuse, highlight, fog: per vertex when asked
#ifdef SEEN_TERMS
uniform vec3 uFogColor;
// rgb: the sun's and the sky's light as seen, times the vertex colour and what the fog leaves
// of it; a: what the fog leaves.
out vec4 vSeenLight;
// rgb: what the fog adds (and the highlight when nothing shadows it); a: the vertex's alpha.
out vec4 vSeenAdd;
#ifdef SHADOWS
out vec3 vSeenShade;     // the sky's light alone, as vSeenLight
out vec3 vSeenSpecular;  // the highlight, to be shadowed
#endif
#endif

float fogAt(vec3 world) {
  float d = max(length(uCameraPosition - world) - uFog.x, 0.0) * uFog.y;
  return exp(-d * d);
}

#ifdef SEEN_TERMS
void seenTerms(vec4 vertexColour) {
#ifdef FOG
  float fog = vLight.z;
#else
  float fog = 1.0;
#endif
  vec3 kept = vertexColour.rgb * fog;
  float gloss = (1.0 - uRoughness) * (1.0 - uRoughness) * 0.8;
  vec3 specular = filmic(uLightColor * vLight.y * gloss) * fog;
  vSeenLight = vec4(sqrt(filmic(vAmbient + uLightColor * vLight.x)) * kept, fog);
  vSeenAdd = vec4(uFogColor * (1.0 - fog), vertexColour.a);
#ifdef SHADOWS
  vSeenShade = sqrt(filmic(vAmbient)) * kept;
  vSeenSpecular = specular;
#else
  vSeenAdd.rgb += specular;
#endif
}
#endif

void main() {
#ifdef INSTANCED
  mat4 model = uModel * aInstance;
  mat3 normalMatrix = mat3(model);
#else
  mat4 model = uModel;
  mat3 normalMatrix = uNormalMatrix;
#endif
  vec4 world = model * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = normalize(normalMatrix * aNormal);
  vTangent = normalize(mat3(model) * aTangent.xyz);
  vBitangent = cross(vNormal, vTangent) * aTangent.w;
  vUv = aUv;
  vShadow = uLightMatrix * world;
  vColor = vec4(LINEAR(aColor.rgb), aColor.a);
  vWeights = aWeights;
  vAmbient = mix(uGroundAmbient, uSkyAmbient, vNormal.y * 0.5 + 0.5);
  vLight = vec3(max(dot(vNormal, -uLightDirection), 0.0), 0.0, fogAt(vWorld));
#if defined(VERTEX_LIGHTING) && defined(SPECULAR)
  vec3 h = normalize(-uLightDirection + normalize(uCameraPosition - vWorld));
  float shininess = exp2(1.0 + 10.0 * (1.0 - uRoughness));
  vLight.y = pow(max(dot(vNormal, h), 0.0), shininess) * min(vLight.x * 16.0, 1.0);
#endif
#ifdef SEEN_TERMS
  seenTerms(aColor);
#endif
  gl_Position = uViewProjection * world;
}
)";

// The adjacent literals join into one string, so later pieces can call functions from earlier
// ones. In layerBlend() layers scoring within 0.18 of the best survive: weights 0.6 and 0.4 with
// heights 0.2 and 0.8 score 0.69 and 0.76, leaving 0.11 and 0.18, or shares of about 0.38 and
// 0.62. The best layer keeps 0.18 itself, so the division never meets zero. Water reads its depth
// from the vertex alpha. Detail is doubled, so a value of 0.5 changes nothing. The mirrored sky
// comes in screen terms and is squared before it mixes with linear light; fog must follow the
// square root, being in screen terms too.
const char* const kSurfaceFragmentBody = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec3 vTangent;
in vec3 vBitangent;
in vec2 vUv;
in vec4 vShadow;
in vec4 vColor;
in vec4 vWeights;
in vec3 vAmbient;
in vec3 vLight;
#ifdef SEEN_TERMS
in vec4 vSeenLight;
in vec4 vSeenAdd;
#ifdef SHADOWS
in vec3 vSeenShade;
in vec3 vSeenSpecular;
#endif
#endif
uniform vec4 uColor;  // as seen
uniform vec3 uEmission;
uniform float uRoughness;
uniform sampler2D uMainTexture;
uniform sampler2D uNormalTexture;
uniform sampler2D uEmissionTexture;
uniform sampler2D uDetailTexture;
uniform sampler2D uLayerMain[4];
uniform sampler2D uLayerNormal[4];
uniform sampler2DShadow uShadowMap;
uniform vec4 uMainTransform;
uniform vec4 uNormalTransform;
uniform vec4 uEmissionTransform;
uniform vec4 uDetailTransform;
uniform vec4 uLayerScale;
uniform vec3 uLayerColor[4];
uniform vec4 uLayerRoughness;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform vec2 uFog;
uniform float uShadowTexel;
uniform float uTime;
uniform vec3 uDeepColor;
out vec4 fragColor;
)"
                                         R"(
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

vec3 tangentNormal(vec3 mapped, vec3 n) {
  vec3 t = normalize(vTangent - n * dot(n, vTangent));
  vec3 b = cross(n, t) * sign(dot(cross(vNormal, vTangent), vBitangent) + 1e-6);
  return normalize(t * mapped.x + b * mapped.y + n * mapped.z);
}
)"
                                         R"(
struct Surface {
  vec3 albedo;
  float alpha;
  vec3 normal;
  float roughness;
};

#ifdef TERRAIN
vec4 layerBlend(vec4 heights) {
  // The ground's own relief decides the border: a stone of the gravel shows through the grass
  // before the grass gives way, so layers meet along a ragged edge, not a line.
  vec4 score = vWeights / max(dot(vWeights, vec4(1.0)), 1e-4) + heights * 0.45;
  float top = max(max(score.x, score.y), max(score.z, score.w));
  vec4 b = max(score - top + 0.18, 0.0);
  return b / dot(b, vec4(1.0));
}

#ifdef SINGLE_LAYER
void terrainSurface(inout Surface s) {
  vec2 ground = vWorld.xz * uLayerScale.x;
  vec4 t0 = texture(uLayerMain[0], ground);
  s.albedo *= LINEAR(t0.rgb * uLayerColor[0]);
  s.roughness = uLayerRoughness.x;
#ifdef NORMAL_TEXTURE
  vec3 m = texture(uLayerNormal[0], ground).xyz * 2.0 - 1.0;
  vec3 n = s.normal;
  vec3 t = normalize(vec3(1.0, 0.0, 0.0) - n * n.x);
  s.normal = normalize(t * m.x + cross(t, n) * m.y + n * m.z);
#endif
}
#elif defined(PACKED_LAYERS)
void terrainSurface(inout Surface s) {
  // All four layers in one read: each channel a layer's brightness over its average, halved.
  vec4 d = texture(uLayerMain[0], vWorld.xz * uLayerScale.x) * 2.0;
  vec4 b = layerBlend(d * 0.5);
  s.albedo *= LINEAR(uLayerColor[0] * d.x) * b.x + LINEAR(uLayerColor[1] * d.y) * b.y +
              LINEAR(uLayerColor[2] * d.z) * b.z + LINEAR(uLayerColor[3] * d.w) * b.w;
  s.roughness = dot(b, uLayerRoughness);
}
#else
void terrainSurface(inout Surface s) {
  vec2 ground = vWorld.xz;
  vec4 t0 = texture(uLayerMain[0], ground * uLayerScale.x);
  vec4 t1 = texture(uLayerMain[1], ground * uLayerScale.y);
  vec4 t2 = texture(uLayerMain[2], ground * uLayerScale.z);
  vec4 t3 = texture(uLayerMain[3], ground * uLayerScale.w);
  vec4 b = layerBlend(vec4(t0.a, t1.a, t2.a, t3.a));
  s.albedo *= LINEAR(t0.rgb * uLayerColor[0]) * b.x + LINEAR(t1.rgb * uLayerColor[1]) * b.y +
              LINEAR(t2.rgb * uLayerColor[2]) * b.z + LINEAR(t3.rgb * uLayerColor[3]) * b.w;
  s.roughness = dot(b, uLayerRoughness);
#ifdef NORMAL_TEXTURE
  vec3 m = (texture(uLayerNormal[0], ground * uLayerScale.x).xyz * b.x +
            texture(uLayerNormal[1], ground * uLayerScale.y).xyz * b.y +
            texture(uLayerNormal[2], ground * uLayerScale.z).xyz * b.z +
            texture(uLayerNormal[3], ground * uLayerScale.w).xyz * b.w) * 2.0 - 1.0;
  // Ground uvs run along world x and z whatever the mesh's own uvs do.
  vec3 n = s.normal;
  vec3 t = normalize(vec3(1.0, 0.0, 0.0) - n * n.x);
  s.normal = normalize(t * m.x + cross(t, n) * m.y + n * m.z);
#endif
}
#endif
#endif
)"
                                         R"(
#ifdef WATER
void waterSurface(inout Surface s) {
  float depth = clamp(vColor.a, 0.0, 1.0);
  vec2 ground = vWorld.xz * 0.08;
  vec3 ripples = texture(uNormalTexture, ground + vec2(0.021, 0.013) * uTime).xyz +
                 texture(uNormalTexture, ground * 1.7 - vec2(0.017, 0.026) * uTime).xyz - 1.0;
  s.normal = normalize(vec3(ripples.x, 0.0, ripples.y) * 0.25 + s.normal * ripples.z);
  s.albedo = mix(LINEAR(uColor.rgb), LINEAR(uDeepColor), smoothstep(0.0, 1.0, depth));
  s.alpha = mix(uColor.a, 0.92, smoothstep(0.0, 0.6, depth));
  // Foam where the water thins out over the shore, broken up by the ripples.
  float foam = smoothstep(0.22, 0.02, depth + (ripples.x + ripples.y) * 0.06);
  s.albedo = mix(s.albedo, vec3(0.81, 0.88, 0.85), foam);
  s.alpha = max(s.alpha, foam * 0.9);
  s.roughness = mix(0.08, 0.9, foam);
}
#endif

Surface surface() {
  Surface s;
#ifdef SEEN_TERMS
  // The vertex colour is in the light already.
  s.albedo = uColor.rgb;
  s.alpha = uColor.a * vSeenAdd.a;
#else
  s.albedo = LINEAR(uColor.rgb) * vColor.rgb;
  s.alpha = uColor.a * vColor.a;
#endif
  s.normal = normalize(gl_FrontFacing ? vNormal : -vNormal);
  s.roughness = uRoughness;
#if defined(TERRAIN)
  terrainSurface(s);
#elif defined(WATER)
  waterSurface(s);
#else
#ifdef MAIN_TEXTURE
  vec4 main = sampleSlot(uMainTexture, uMainTransform);
  s.albedo *= LINEAR(main.rgb);
  s.alpha *= main.a;
#endif
#ifdef NORMAL_TEXTURE
  vec4 mapped = sampleSlot(uNormalTexture, uNormalTransform);
  s.normal = tangentNormal(mapped.xyz * 2.0 - 1.0, s.normal);
  s.roughness *= mapped.a;
#endif
#endif
#ifdef DETAIL_TEXTURE
  vec3 detail = sampleSlot(uDetailTexture, uDetailTransform).rgb;
  s.albedo *= LINEAR(detail * 2.0);
#endif
  return s;
}
)"
                                         R"(
#ifdef SEEN_TERMS
void main() {
  Surface s = surface();
#ifdef SHADOWS
  // Lit and shadowed light blend by the shadow: exact in and out of it, close on its edges.
  float shadow = lit();
  vec3 colour = s.albedo * mix(vSeenShade, vSeenLight.rgb, shadow) + vSeenSpecular * shadow;
#else
  vec3 colour = s.albedo * vSeenLight.rgb;
#endif
#ifdef EMISSION_TEXTURE
  vec3 emission = uEmission * sampleSlot(uEmissionTexture, uEmissionTransform).rgb;
#else
  vec3 emission = uEmission;
#endif
  fragColor = vec4(colour + emission * vSeenLight.a + vSeenAdd.rgb, s.alpha);
}
#else
void main() {
  Surface s = surface();
  float shadow = lit();
#if defined(VERTEX_LIGHTING) && !defined(NORMAL_TEXTURE) && !defined(WATER)
  float diffuse = vLight.x * shadow;
  float specular = vLight.y * shadow;
  vec3 ambient = vAmbient;
#else
  float diffuse = max(dot(s.normal, -uLightDirection), 0.0) * shadow;
  float specular = 0.0;
#ifdef VERTEX_LIGHTING
  vec3 ambient = vAmbient;
  specular = vLight.y * shadow;
#else
  vec3 ambient = mix(uGroundAmbient, uSkyAmbient, s.normal.y * 0.5 + 0.5);
#ifdef SPECULAR
  vec3 h = normalize(-uLightDirection + normalize(uCameraPosition - vWorld));
  float shininess = exp2(1.0 + 10.0 * (1.0 - s.roughness));
  specular = pow(max(dot(s.normal, h), 0.0), shininess) * min(diffuse * 16.0, 1.0);
#endif
#endif
#endif
  vec3 colour = s.albedo * (ambient + uLightColor * diffuse);
#if defined(SPECULAR) || defined(WATER)
  colour += uLightColor * specular * (1.0 - s.roughness) * (1.0 - s.roughness) * 0.8;
#endif
#ifdef REFLECT
  vec3 view = normalize(vWorld - uCameraPosition);
  float facing = max(dot(-view, s.normal), 0.0);
  float grazing = 1.0 - facing;
  float grazing2 = grazing * grazing;
  float fresnel = 0.04 + 0.96 * grazing2 * grazing2 * grazing;
  vec3 sky = skyColour(reflect(view, s.normal));
  colour = mix(colour, sky * sky, fresnel * (1.0 - s.roughness * 0.7));
  s.alpha = mix(s.alpha, 1.0, fresnel);
#endif
  vec3 emission = LINEAR(uEmission);
#ifdef EMISSION_TEXTURE
  vec3 glow = sampleSlot(uEmissionTexture, uEmissionTransform).rgb;
  emission *= LINEAR(glow);
#endif
  colour = sqrt(filmic(colour + emission));
#ifdef FOG
#ifdef VERTEX_LIGHTING
  float fog = vLight.z;
#else
  float d = max(length(uCameraPosition - vWorld) - uFog.x, 0.0) * uFog.y;
  float fog = exp(-d * d);
#endif
  colour = mix(uFogColor, colour, fog);
#endif
  fragColor = vec4(colour, s.alpha);
}
#endif
)";

// A mask of 9, main texture and shadows, yields the defines MAIN_TEXTURE and SHADOWS. Nothing here
// checks that a combination makes sense; the bodies settle it by nesting. SOFT_SHADOWS counts just
// inside SHADOWS, the layer features just inside TERRAIN, SINGLE_LAYER wins over PACKED_LAYERS,
// and TERRAIN wins over WATER when surface() picks its branch. The string is returned by value, so
// a pointer from its c_str() is good only while the caller keeps the string alive.
std::string surfaceSource(int features, bool vertex) {
  // The position in this list is the bit number in SurfaceFeature: SHADOWS stands at index 3 and
  // kShadows is 8, or 1 << 3. The spelling must match the #ifdef tests in the shader text exactly,
  // because GLSL treats an unknown name as undefined and drops the branch without an error.
  static const char* const kNames[] = {
      "MAIN_TEXTURE", "EMISSION_TEXTURE", "DETAIL_TEXTURE",  "SHADOWS",        "SPECULAR",
      "FOG",          "SOFT_SHADOWS",     "VERTEX_LIGHTING", "NORMAL_TEXTURE", "TERRAIN",
      "WATER",        "REFLECT",          "INSTANCED",       "SINGLE_LAYER",   "PACKED_LAYERS"};
  // Catches a name added without raising kSurfaceFeatureCount, or the reverse. It compares counts
  // alone, so two names in swapped order still compile and would switch on each other's code. A
  // new feature needs its enum bit, the count and a name at the matching index.
  static_assert(sizeof(kNames) / sizeof(kNames[0]) == kSurfaceFeatureCount);
  // GLSL wants #version ahead of everything but white space and comments, so it goes in first and
  // the pieces appended below carry no version line of their own.
  std::string source = "#version 330 core\n";
  // Walks the bits from lowest to highest, so equal masks give identical text. A mask of 8192
  // meets its one set bit at 13 and defines SINGLE_LAYER; a mask of 0 defines nothing and leaves
  // the plainest program. Bits from 15 up are ignored. The defines carry no value, so shader code
  // has to test them with #ifdef or defined(), not by comparing.
  for (int bit = 0; bit < kSurfaceFeatureCount; ++bit)
    if (features & (1 << bit)) source += std::string("#define ") + kNames[bit] + "\n";
  // Has to come after the defines, which its own #if reads, and before either body, since both use
  // LINEAR and filmic(). Vertex lighting alone (128) turns SEEN_TERMS on and makes LINEAR pass
  // colours through; adding a normal map (384) turns it off and LINEAR squares. The tone curve
  // leaves 0.7 as it is, takes 1.0 to 0.85 and approaches 1 for ever brighter light.
  source += kSurfacePrelude;
  // The vertex stage stops here without the sky's source, as its body never calls skyColour(). It
  // does need the prelude: seenTerms() runs the tone curve per vertex.
  if (vertex) return source + kSurfaceVertexBody;
  // The sky's source goes ahead of the body because GLSL needs a function declared before its
  // call, and the REFLECT branch calls skyColour(). It is added whatever the mask, bringing the
  // uniforms uZenith, uHorizon, uSunDirection and uSunColor, so the body must not declare those
  // names again. Without REFLECT nothing reads them, and a driver may then report no location for
  // them.
  return source + kSkyColourSource + kSurfaceFragmentBody;
}

}  // namespace desktop::shaders
