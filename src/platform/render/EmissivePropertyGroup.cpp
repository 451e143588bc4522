#include "platform/render/EmissivePropertyGroup.h"

#include "platform/render/Material.h"
#include "platform/render/Texture.h"

namespace Brasswick::Engine {

void EmissivePropertyGroup::GenerateIDs()
{
    _EmissionMap = "_EmissionMap";
    _EmissionColor = "_EmissionColor";
}

void EmissivePropertyGroup::Apply(Material& material) const
{
    material.SetTexture(_EmissionMap, texture);
    material.SetColor(_EmissionColor, {color.r * intensity, color.g * intensity, color.b * intensity, color.a});
}

} // namespace Brasswick::Engine
