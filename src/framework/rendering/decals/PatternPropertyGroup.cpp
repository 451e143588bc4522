/*
 * Names the shader properties of the noise pattern and writes the stored values into a material
 * under those names.
 */
#include "framework/rendering/decals/PatternPropertyGroup.h"

#include "platform/core/Random.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"

namespace Brasswick::Rendering {

// The number is drawn once per group, so repeated Apply calls write the same value until
// SetRandomValue replaces it.
PatternPropertyGroup::PatternPropertyGroup(Engine::DecalProjection* projection)
    : DecalPropertyGroup(projection), randomValue(Engine::Random::Value())
{
}

void PatternPropertyGroup::GenerateIDs()
{
    _Scroll = "_Scroll";
    _NoiseTex = "_NoiseTex";
    _NoiseTiling = "_NoiseTiling";
    _RandomValue = "_RandomValue";
}

void PatternPropertyGroup::Apply(Engine::Material& material) const
{
    material.SetVector(_Scroll, scroll);
    material.SetTexture(_NoiseTex, noise);
    material.SetVector(_NoiseTiling, noiseTiling);
    material.SetFloat(_RandomValue, randomValue);
}

} // namespace Brasswick::Rendering
