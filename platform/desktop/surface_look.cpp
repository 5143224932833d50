/*
 * Turns a material and a quality level into the surface program's inputs. surfaceFeatures() gives
 * the bits that select a program, setSurfaceUnits() ties its samplers to fixed texture units, and
 * bindMaterial() fills those units and the material's uniforms. The bits given to bindMaterial()
 * have to be the ones the program was built with, since they decide what gets bound.
 */
#include "platform/desktop/surface_look.h"

#include <string>

#include "platform/desktop/shaders.h"
#include "platform/desktop/tiling_noise.h"

namespace desktop {

using engine::Material;
using engine::MaterialKind;
using engine::Vec4;
namespace feature = shaders;

namespace {

// Packs tiling into xy and offset into zw, so a slot needs one uniform.
Vec4 slotTransform(const Material& material, const std::string& slot) {
  const engine::Vec2 scale = material.textureScale(slot);
  const engine::Vec2 offset = material.textureOffset(slot);
  return {scale.x, scale.y, offset.x, offset.y};
}

// The fallback matters even for an empty slot: without it the unit would keep the previous
// material's texture. The unit is left active afterwards.
void bindUnit(int unit, const std::shared_ptr<engine::Texture>& texture, GLuint fallback,
              GpuCache& cache) {
  glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
  if (texture)
    cache.texture(texture, true);
  else
    glBindTexture(GL_TEXTURE_2D, fallback);
}

// Gives the bits that follow from the kind alone. A terrain of one layer or none is tested before
// packing, so it stays kSingleLayer even with packedTerrain on; with normal maps that makes 512 +
// 8192 + 256 = 8960. Packed terrain gets no normal maps.
int kindFeatures(const Material& material, const RenderQuality& quality) {
  switch (material.kind) {
    case MaterialKind::Terrain:
      if (material.layers.size() <= 1)
        return feature::kTerrain | feature::kSingleLayer |
               (quality.normalMaps ? feature::kNormalTexture : 0);
      if (quality.packedTerrain) return feature::kTerrain | feature::kPackedLayers;
      return feature::kTerrain | (quality.normalMaps ? feature::kNormalTexture : 0);
    case MaterialKind::Water:
      return feature::kWater | feature::kReflect;
    case MaterialKind::Glass:
      return feature::kReflect;
    case MaterialKind::Opaque:
      break;
  }
  return 0;
}

// One texture stands for all the layers, so only the main layer unit is bound. Each layer's tint
// is multiplied by its packed average, and the first layer's horizontal tiling serves all four.
void bindPackedLayers(const Material& material, GlProgram& program, GpuCache& cache) {
  static const char* const kColours[4] = {"uLayerColor[0]", "uLayerColor[1]", "uLayerColor[2]",
                                          "uLayerColor[3]"};
  const PackedLayers::Packed& packed = cache.packedLayers().of(material);
  bindUnit(kLayerMainUnit, packed.texture, cache.white(), cache);
  Vec4 roughness(0.9f);
  for (int i = 0; i < 4; ++i) {
    // A missing or null layer still gets values: grey 0.7 here and roughness 0.9 above, so nothing
    // lingers from the last terrain.
    const Material* layer =
        i < static_cast<int>(material.layers.size()) ? material.layers[i].get() : nullptr;
    program.set(kColours[i],
                packed.averages[i] * (layer ? seen(layer->color) : engine::Vec3(0.7f)));
    if (layer) roughness[i] = layer->roughness;
  }
  const Material* first = material.layers.empty() ? nullptr : material.layers[0].get();
  program.set("uLayerScale", Vec4(first ? first->textureScale("main").x : 0.25f));
  program.set("uLayerRoughness", roughness);
}

// Fills four layer slots however many the material has; a fifth layer and beyond are ignored.
// Empty slots get the white texture, grey 0.7, tiling 0.25 and roughness 0.9.
void bindLayers(const Material& material, int features, GlProgram& program, GpuCache& cache) {
  if (features & feature::kPackedLayers) {
    bindPackedLayers(material, program, cache);
    return;
  }
  static const char* const kMains[4] = {"uLayerColor[0]", "uLayerColor[1]", "uLayerColor[2]",
                                        "uLayerColor[3]"};
  Vec4 scale(0.25f), roughness(0.9f);
  for (int i = 0; i < 4; ++i) {
    const Material* layer =
        i < static_cast<int>(material.layers.size()) ? material.layers[i].get() : nullptr;
    bindUnit(kLayerMainUnit + i, layer ? layer->texture("main") : nullptr, cache.white(), cache);
    if (features & feature::kNormalTexture)
      bindUnit(kLayerNormalUnit + i, layer ? layer->texture("normal") : nullptr, cache.flatNormal(),
               cache);
    program.set(kMains[i], layer ? seen(layer->color) : engine::Vec3(0.7f));
    if (layer) {
      // Layers tile evenly: only the x of the scale is used.
      scale[i] = layer->textureScale("main").x;
      roughness[i] = layer->roughness;
    }
  }
  program.set("uLayerScale", scale);
  program.set("uLayerRoughness", roughness);
}

// Materials made for other tools name their emission slot "_EmissionMap"; both mean the same.
std::shared_ptr<engine::Texture> emissionTexture(const Material& material) {
  if (auto own = material.texture("emission")) return own;
  return material.texture("_EmissionMap");
}

}  // namespace

engine::Vec3 seen(const engine::Color& c) {
  return {c.r, c.g, c.b};
}

// Squaring approximates the sRGB curve cheaply: 0.5 becomes 0.25, where the exact curve gives
// about 0.21.
engine::Vec3 linear(const engine::Color& c) {
  return {c.r * c.r, c.g * c.g, c.b * c.b};
}

// An opaque material with a main texture and roughness 0.5, under soft shadows, specular and fog,
// gets 1 + 8 + 64 + 16 + 32 = 121 if nothing else applies.
int surfaceFeatures(const Material& material, const RenderQuality& quality, bool shadows, bool fog,
                    bool instanced) {
  int features = kindFeatures(material, quality);
  // Terrain takes its maps from its layers and water always binds a normal map, so neither looks
  // at these slots here.
  const bool ownMaps = !(features & (feature::kTerrain | feature::kWater));
  if (ownMaps && material.texture("main")) features |= feature::kMainTexture;
  if (ownMaps && quality.normalMaps && material.texture("normal"))
    features |= feature::kNormalTexture;
  if (emissionTexture(material)) features |= feature::kEmissionTexture;
  if (quality.detailMaps && material.texture("detail")) features |= feature::kDetailTexture;
  // Soft shadows are set only together with shadows, which avoids a second variant that differs in
  // nothing but an idle bit.
  if (shadows) features |= feature::kShadows | (quality.softShadows ? feature::kSoftShadows : 0);
  if (quality.specular && material.roughness < 1) features |= feature::kSpecular;
  if (fog) features |= feature::kFog;
  if (quality.vertexLighting) features |= feature::kVertexLighting;
  if (instanced) features |= feature::kInstanced;
  return features;
}

// Samplers start out at unit 0, so unset ones would all read the main texture. The values stay
// with the program, so they need setting once after linking, not per material.
void setSurfaceUnits(GlProgram& program) {
  program.set("uMainTexture", kMainUnit);
  program.set("uNormalTexture", kNormalUnit);
  program.set("uEmissionTexture", kEmissionUnit);
  program.set("uDetailTexture", kDetailUnit);
  program.set("uShadowMap", kShadowUnit);
  static const char* const kLayerMains[4] = {"uLayerMain[0]", "uLayerMain[1]", "uLayerMain[2]",
                                             "uLayerMain[3]"};
  static const char* const kLayerNormals[4] = {"uLayerNormal[0]", "uLayerNormal[1]",
                                               "uLayerNormal[2]", "uLayerNormal[3]"};
  for (int i = 0; i < 4; ++i) {
    // Colours take units 5 to 8 and normals 9 to 12, which is why kSurfaceUnits is 13.
    program.set(kLayerMains[i], kLayerMainUnit + i);
    program.set(kLayerNormals[i], kLayerNormalUnit + i);
  }
}

// Expects the program to be the current one. The shadow map's unit is not touched here; the caller
// binds it.
void bindMaterial(const Material& material, int features, GlProgram& program, GpuCache& cache) {
  if (features & feature::kMainTexture) {
    bindUnit(kMainUnit, material.texture("main"), cache.white(), cache);
    program.set("uMainTransform", slotTransform(material, "main"));
  }
  if ((features & feature::kNormalTexture) || (features & feature::kWater)) {
    const auto own = material.texture("normal");
    // Reads as (own or not water) ? own : ripples. Water without a normal map gets the ripples;
    // other kinds pass null on and end up with the flat normal.
    bindUnit(kNormalUnit, own || !(features & feature::kWater) ? own : rippleTexture(),
             cache.flatNormal(), cache);
    program.set("uNormalTransform", slotTransform(material, "normal"));
  }
  if (features & feature::kEmissionTexture) {
    bindUnit(kEmissionUnit, emissionTexture(material), cache.white(), cache);
    program.set("uEmissionTransform", slotTransform(material, "emission"));
  }
  if (features & feature::kDetailTexture) {
    bindUnit(kDetailUnit, material.texture("detail"), cache.white(), cache);
    program.set("uDetailTransform", slotTransform(material, "detail"));
  }
  if (features & feature::kTerrain) bindLayers(material, features, program, cache);
  // Set whatever the features are, because uniforms keep the previous material's values. Only the
  // main colour carries its alpha along.
  program.set("uColor", Vec4(seen(material.color), material.color.a));
  program.set("uDeepColor", seen(material.deepColor));
  program.set("uEmission", seen(material.emission));
  program.set("uRoughness", material.roughness);
}

}  // namespace desktop
