/*
 * Fades a gun's emission and switches its charge effects between unloaded and loaded. Awake
 * resolves the paths LoadFields stored, Initialize records the loaded glow and unloads the gun,
 * and LoadWeapon and UnloadWeapon both go through Glow. Initialize has to come before the first
 * load, because until then baseIntensity is 0.
 */
#include "entities/renderers/NodeRendererMaterialVexilGun.h"

#include "entities/renderers/MaterialTweens.h"
#include "entities/renderers/RendererParts.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/tweens/Tween.h"
#include "platform/tweens/Tweens.h"

namespace Cindral::Dungeon::Entities {

using namespace Brasswick::Engine;

namespace {
constexpr const char* EMISSION_INTENSITY = "_EmissionIntensity";
constexpr float GLOW_DURATION = 0.5f;
} // namespace

void NodeRendererMaterialVexilGun::LoadFields(const FieldReader& fields)
{
    NodeRendererMaterialVexil::LoadFields(fields);
    gunMaterial = RendererParts::Material(fields, "gunMaterial");
    vfxPaths = RendererParts::Paths(fields, "vfxs");
}

void NodeRendererMaterialVexilGun::CheckFieldPaths(const FieldReader& fields) const
{
    const GameObject& owner = *GetGameObject();
    for (const std::string& path : vfxPaths) {
        RendererParts::CheckPath(fields, owner, "vfxs", path);
        const GameObject* object = RendererParts::Find(owner, path);
        if (object && !object->GetComponent<ParticleSystem>()) {
            fields.Fail("vfxs", "object '" + path + "' below '" + owner.Name() + "' has no particle system");
        }
    }
}

void NodeRendererMaterialVexilGun::Awake()
{
    NodeRendererMaterialVexil::Awake();
    // Cleared so that a repeated Awake does not list the effects twice.
    vfxs.clear();
    for (const std::string& path : vfxPaths) {
        GameObject* object = RendererParts::Find(*GetGameObject(), path);
        // Paths without a particle system are dropped, so indexes in vfxs need not match those in
        // vfxPaths.
        if (ParticleSystem* system = object ? object->GetComponent<ParticleSystem>() : nullptr) vfxs.emplace_back(system);
    }
}

void NodeRendererMaterialVexilGun::Initialize(Brasswick::Rendering::NodeRenderer3D* renderer)
{
    NodeRendererMaterialVexil::Initialize(renderer);
    baseIntensity = 0.0f;
    if (gunMaterial) {
        // Read from the shared material because the instances are set to 0 just below; read from
        // those, a second initialisation would take 0 for the loaded glow.
        baseIntensity = gunMaterial->GetFloat(EMISSION_INTENSITY);
        for (const auto& instance : GetMaterials(gunMaterial)) instance->SetFloat(EMISSION_INTENSITY, 0.0f);
    } else {
        RendererParts::WarnMissing(*this, PartName(), "gunMaterial", "the gun does not glow");
    }
    for (const auto& vfx : vfxs) {
        if (ParticleSystem* system = vfx.Get()) system->Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
    }
}

void NodeRendererMaterialVexilGun::LoadWeapon() { Glow(baseIntensity, true); }

void NodeRendererMaterialVexilGun::UnloadWeapon() { Glow(0.0f, false); }

void NodeRendererMaterialVexilGun::Glow(float target, bool loading)
{
    // One pointer serves both the kill and SetTarget, so a new call finds the tweens of the last
    // one. Unloading 0.25 s into a load stops it and fades from the level reached, again over the
    // full 0.5 s.
    const Component* key = this;
    Tweens::KillByTarget(key);
    for (const auto& instance : GetMaterials(gunMaterial)) {
        // Keyed by the part (it dies with it), not by the instance: a hit flash on the same
        // model leaves the glow running.
        MaterialTweens::Float(instance, EMISSION_INTENSITY, target, GLOW_DURATION)->SetTarget(key);
    }
    for (const auto& vfx : vfxs) {
        ParticleSystem* system = vfx.Get();
        if (!system) continue;
        if (loading) {
            system->Play(true);
        } else {
            system->Stop(true, ParticleSystem::StopBehavior::StopEmitting);
        }
    }
}

} // namespace Cindral::Dungeon::Entities
