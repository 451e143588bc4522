/*
 * Glows a gun and runs its effects through the shared weapon helpers, keeping only the material,
 * the effects and the loaded glow here. Fields are read first, Awake finds the effects, and
 * Initialize unloads the gun.
 */
#include "entities/renderers/NodeRendererMaterialVexilRavager.h"

#include "entities/renderers/RendererParts.h"
#include "entities/renderers/WeaponMaterials.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Dungeon::Entities {

namespace {
constexpr const char* PART = "NodeRendererMaterialVexilRavager";
}

void NodeRendererMaterialVexilRavager::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    NodeRendererMaterialVexil::LoadFields(fields);
    gunMaterial = RendererParts::Material(fields, "gunMaterial");
    vfxPaths = RendererParts::Paths(fields, "vfxs");
}

void NodeRendererMaterialVexilRavager::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    WeaponMaterials::CheckVfxs(fields, *GetGameObject(), vfxPaths);
}

void NodeRendererMaterialVexilRavager::Awake()
{
    NodeRendererMaterialVexil::Awake();
    // With no paths the search is skipped and vfxs stays as it is.
    if (!vfxPaths.empty()) vfxs = WeaponMaterials::FindVfxs(*GetGameObject(), vfxPaths);
}

void NodeRendererMaterialVexilRavager::Initialize(Brasswick::Rendering::NodeRenderer3D* renderer)
{
    NodeRendererMaterialVexil::Initialize(renderer);
    // The returned value is what LoadWeapon later fades up to, so this has to run before the first
    // load.
    baseIntensity = WeaponMaterials::UnloadAtStart(*this, PART, gunMaterial, vfxs);
}

void NodeRendererMaterialVexilRavager::LoadWeapon()
{
    WeaponMaterials::Glow(*this, gunMaterial, vfxs, baseIntensity, true);
}

void NodeRendererMaterialVexilRavager::UnloadWeapon()
{
    // The same call as for loading, with a target of 0 and the loading flag off.
    WeaponMaterials::Glow(*this, gunMaterial, vfxs, 0.0f, false);
}

} // namespace Cindral::Dungeon::Entities
