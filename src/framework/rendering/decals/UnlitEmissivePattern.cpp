/*
 * Combines albedo, emission and noise pattern groups into one unlit decal projection. Enable
 * creates the groups, GenerateIDs and Apply pass over those that exist, and UpdateProperties turns
 * their current values into five overrides.
 */
#include "framework/rendering/decals/UnlitEmissivePattern.h"

#include "platform/core/Random.h"

namespace Brasswick::Rendering {

const UnlitEmissivePattern::MaterialList& UnlitEmissivePattern::ForwardMaterials()
{
    return SingleMaterial(forwardMaterials, kShader);
}

void UnlitEmissivePattern::Apply(Engine::Material& material)
{
    DecalProjection::Apply(material);
    if (albedo) albedo->Apply(material);
    if (emissive) emissive->Apply(material);
    if (pattern) pattern->Apply(material);
}

void UnlitEmissivePattern::Enable()
{
    if (!albedo) albedo = std::make_unique<Engine::AlbedoPropertyGroup>(this);
    if (!emissive) emissive = std::make_unique<Engine::EmissivePropertyGroup>(this);
    if (!pattern) pattern = std::make_unique<PatternPropertyGroup>(this);
    DecalProjection::Enable();
}

void UnlitEmissivePattern::GenerateIDs()
{
    DecalProjection::GenerateIDs();
    if (albedo) albedo->GenerateIDs();
    if (emissive) emissive->GenerateIDs();
    if (pattern) pattern->GenerateIDs();
}

void UnlitEmissivePattern::UpdateProperties(std::vector<Engine::DecalProperty>& overrides)
{
    using Engine::DecalProperty;
    // All three groups are dereferenced below, so a projection that was not enabled yet is enabled
    // here first.
    if (!albedo || !emissive || !pattern) Enable();
    // Only a list of another length is reset, but each of the five slots is then overwritten, so
    // edits made to an old entry do not survive an update.
    if (overrides.size() != 5) overrides.assign(5, {});
    overrides[0] = DecalProperty::MakeColor("Albedo", albedo->_Color, albedo->GetColor());
    overrides[1] = DecalProperty::MakeHdrColor("Emission", emissive->_EmissionColor, emissive->GetColor(),
                                               emissive->GetIntensity());
    overrides[2] = DecalProperty::MakeVector("Scroll", pattern->_Scroll, pattern->GetScroll());
    overrides[3] = DecalProperty::MakeVector("Noise Tiling", pattern->_NoiseTiling, pattern->GetNoiseTiling());
    // This draw is separate from the group's own randomValue, which Apply writes to the material;
    // SetRandomValue therefore does not affect the override.
    overrides[4] = DecalProperty::MakeFloat("Random Value", pattern->_RandomValue, Engine::Random::Value());
    overrides[4].enabled = true;
}

void UnlitEmissivePattern::DestroyMaterials()
{
    forwardMaterials.clear();
    deferredOpaqueMaterials.clear();
    deferredTransparentMaterials.clear();
}

} // namespace Brasswick::Rendering
