/*
 * Writes the stored angle to the material under _ConeAngle, which GenerateIDs must fill before
 * Apply.
 */
#include "framework/rendering/decals/ConeAnglePropertyGroup.h"

#include "platform/render/Material.h"

namespace Brasswick::Rendering {

void ConeAnglePropertyGroup::Apply(Engine::Material& material) const { material.SetFloat(_ConeAngle, coneAngle); }

} // namespace Brasswick::Rendering
