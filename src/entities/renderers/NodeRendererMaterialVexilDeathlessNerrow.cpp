/*
 * Reads the gun's material from content and, on request, has the shared weapon helper darken it.
 */
#include "entities/renderers/NodeRendererMaterialVexilDeathlessNerrow.h"

#include "entities/renderers/RendererParts.h"
#include "entities/renderers/WeaponMaterials.h"
#include "platform/render/Material.h"
#include "platform/scene/FieldReader.h"

namespace Cindral::Dungeon::Entities {

void NodeRendererMaterialVexilDeathlessNerrow::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    NodeRendererMaterialVexil::LoadFields(fields);
    gunMaterial = RendererParts::Material(fields, "gunMaterial");
}

void NodeRendererMaterialVexilDeathlessNerrow::DisableWeapon()
{
    // The fade itself lives in the helper; this class supplies only the material and its own name,
    // and adds no call that undoes it.
    WeaponMaterials::Disable(*this, "NodeRendererMaterialVexilDeathlessNerrow", gunMaterial);
}

} // namespace Cindral::Dungeon::Entities
