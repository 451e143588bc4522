/*
 * Reads the gun's material from content and hands it to the shared weapon helper when the weapon
 * is disabled.
 */
#include "entities/renderers/NodeRendererMaterialVexilWarrior.h"

#include "entities/renderers/RendererParts.h"
#include "entities/renderers/WeaponMaterials.h"
#include "platform/render/Material.h"
#include "platform/scene/FieldReader.h"

namespace Cindral::Dungeon::Entities {

void NodeRendererMaterialVexilWarrior::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    NodeRendererMaterialVexil::LoadFields(fields);
    // Read after the base fields; DisableWeapon passes it on as it is, without testing it for
    // null.
    gunMaterial = RendererParts::Material(fields, "gunMaterial");
}

void NodeRendererMaterialVexilWarrior::DisableWeapon()
{
    WeaponMaterials::Disable(*this, "NodeRendererMaterialVexilWarrior", gunMaterial);
}

} // namespace Cindral::Dungeon::Entities
