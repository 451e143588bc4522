/*
 * Collects a unit's own instances of its body and weapon materials and plays the hit flash on
 * them. LoadFields fills the two lists of shared materials, and the other methods turn those into
 * instances through GetMaterials on each call.
 */
#include "entities/renderers/NodeRendererMaterialModel.h"

#include "entities/renderers/MaterialTweens.h"
#include "entities/renderers/RendererParts.h"
#include "platform/render/Material.h"
#include "platform/tweens/Tween.h"

namespace Cindral::Dungeon::Entities {

using namespace Brasswick::Engine;

namespace {
constexpr const char* DAMAGE_FLASH = "_DamageFlash";
constexpr float FLASH_DURATION = 0.6f;
} // namespace

void NodeRendererMaterialModel::LoadFields(const FieldReader& fields)
{
    NodeRendererMaterialLibrary::LoadFields(fields);
    modelMaterials = RendererParts::Materials(fields, "modelMaterials");
    weaponMaterials = RendererParts::Materials(fields, "weaponMaterials");
}

std::vector<std::shared_ptr<Material>> NodeRendererMaterialModel::GetAllMaterials()
{
    std::vector<std::shared_ptr<Material>> all;
    for (const auto* list : {&modelMaterials, &weaponMaterials}) {
        for (const auto& shared : *list) {
            for (auto& instance : GetMaterials(shared)) all.push_back(std::move(instance));
        }
    }
    return all;
}

std::vector<std::shared_ptr<Material>> NodeRendererMaterialModel::InstancesWith(
    const std::vector<std::shared_ptr<Material>>& shared, const char* property)
{
    std::vector<std::shared_ptr<Material>> found;
    for (const auto& material : shared) {
        for (auto& instance : GetMaterials(material)) {
            // Tested per instance, so the result can be empty and callers simply loop over
            // nothing.
            if (instance->HasProperty(property)) found.push_back(std::move(instance));
        }
    }
    return found;
}

void NodeRendererMaterialModel::DamageFlash()
{
    for (const auto& instance : GetAllMaterials()) {
        if (!instance->HasProperty(DAMAGE_FLASH)) continue;
        // Stopping comes before the reset because a stopped flash runs its own kill callback. A
        // second hit 0.3 s into a flash finds the value near 0.29 (in-sine at half time), drops it
        // to 0 and climbs for a full 0.6 s.
        MaterialTweens::StopTweens(*instance);
        instance->SetFloat(DAMAGE_FLASH, 0.0f);
        // The callback holds the material weakly, so it does not keep the instance alive, and a
        // kill after the material is gone writes nothing.
        std::weak_ptr<Material> weak = instance;
        const auto backToZero = [weak] {
            if (const auto live = weak.lock()) live->SetFloat(DAMAGE_FLASH, 0.0f);
        };
        // A kill runs after a completion too, so one callback covers both ends.
        MaterialTweens::Float(instance, DAMAGE_FLASH, 1.0f, FLASH_DURATION)
            ->SetEase(Ease::InSine)
            .SetLoops(1, LoopType::Yoyo)
            .OnKill(backToZero);
    }
}

} // namespace Cindral::Dungeon::Entities
