/*
 * GenerateIDs fills in the two property names that Apply passes to the material, so it has to run
 * before Apply.
 */
#include "platform/render/AlbedoPropertyGroup.h"

#include "platform/render/Material.h"
#include "platform/render/Texture.h"

namespace Brasswick::Engine {

void AlbedoPropertyGroup::GenerateIDs()
{
    _MainTex = "_MainTex";
    _Color = "_Color";
}

void AlbedoPropertyGroup::Apply(Material& material) const
{
    material.SetTexture(_MainTex, GetTexture());
    material.SetColor(_Color, GetColor());
}

} // namespace Brasswick::Engine
