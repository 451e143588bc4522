#include "entities/renderers/WeaponMaterials.h"

#include "entities/renderers/MaterialTweens.h"
#include "entities/renderers/RendererParts.h"
#include "framework/rendering/NodeRendererMaterialLibrary.h"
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
constexpr const char* EMISSION_COLOR = "_EmissionColor";
constexpr float GLOW_DURATION = 0.5f;
constexpr float DISABLED_INTENSITY = -4.0f;
constexpr float DISABLE_DURATION = 0.5f;
} // namespace

WeaponMaterials::Vfxs WeaponMaterials::FindVfxs(const GameObject& owner, const std::vector<std::string>& paths)
{
    Vfxs found;
    for (const std::string& path : paths) {
        GameObject* object = RendererParts::Find(owner, path);
        if (ParticleSystem* system = object ? object->GetComponent<ParticleSystem>() : nullptr) found.emplace_back(system);
    }
    return found;
}

void WeaponMaterials::CheckVfxs(const FieldReader& fields, const GameObject& owner, const std::vector<std::string>& paths)
{
    for (const std::string& path : paths) {
        RendererParts::CheckPath(fields, owner, "vfxs", path);
        const GameObject* object = RendererParts::Find(owner, path);
        if (object && !object->GetComponent<ParticleSystem>()) {
            fields.Fail("vfxs", "object '" + path + "' below '" + owner.Name() + "' has no particle system");
        }
    }
}

float WeaponMaterials::UnloadAtStart(Brasswick::Rendering::NodeRendererMaterialLibrary& part, std::string_view partName,
                                     const std::shared_ptr<Material>& gunMaterial, const Vfxs& vfxs)
{
    float baseIntensity = 0.0f;
    if (gunMaterial) {
        // From the shared asset: the instances are put out below, the asset never is.
        baseIntensity = gunMaterial->GetFloat(EMISSION_INTENSITY);
        for (const auto& instance : part.GetMaterials(gunMaterial)) instance->SetFloat(EMISSION_INTENSITY, 0.0f);
    } else {
        RendererParts::WarnMissing(part, partName, "gunMaterial", "the gun does not glow");
    }
    for (const auto& vfx : vfxs) {
        if (ParticleSystem* system = vfx.Get()) system->Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
    }
    return baseIntensity;
}

void WeaponMaterials::Glow(Brasswick::Rendering::NodeRendererMaterialLibrary& part,
                           const std::shared_ptr<Material>& gunMaterial, const Vfxs& vfxs, float target, bool loading)
{
    const Component* key = &part;
    Tweens::KillByTarget(key);
    for (const auto& instance : part.GetMaterials(gunMaterial)) {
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

void WeaponMaterials::Disable(Brasswick::Rendering::NodeRendererMaterialLibrary& part, std::string_view partName,
                              const std::shared_ptr<Material>& gunMaterial)
{
    if (!gunMaterial) {
        RendererParts::WarnMissing(part, partName, "gunMaterial", "nothing to disable");
        return;
    }
    for (const auto& instance : part.GetMaterials(gunMaterial)) {
        MaterialTweens::Float(instance, EMISSION_INTENSITY, DISABLED_INTENSITY, DISABLE_DURATION);
        MaterialTweens::Color(instance, EMISSION_COLOR, Color{1.0f, 1.0f, 1.0f, 1.0f}, DISABLE_DURATION);
    }
}

} // namespace Cindral::Dungeon::Entities
