/*
 * Writes a texture and a scaled colour to a material; GenerateIDs must fill in the property names
 * before Apply uses them.
 */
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
    const Color& c = GetColor();
    material.SetTexture(_EmissionMap, GetTexture());
    // Intensity scales the colour channels; alpha passes through as it is.
    material.SetColor(_EmissionColor, {c.r * intensity, c.g * intensity, c.b * intensity, c.a});
}

} // namespace Brasswick::Engine
