/*
 * Answers questions about a unit through its interface, whatever its kind: which sound selection
 * it uses and what its deployment costs. Missing data yields an empty optional or zero.
 */
#include "entities/INodeControllableExtension.h"

#include "entities/EntityControllableDataBase.h"
#include "entities/IEntityCindral.h"
#include "entities/INodeControllable.h"
#include "entities/Forgewright.h"
#include "entities/NodeForgewright.h"
#include "hub/ForgewrightData.h"
#include "hub/ForgewrightInfo.h"

#include <typeinfo>

namespace Cindral::Dungeon::Entities {

std::optional<std::string> INodeControllableExtension::GetSfxSelection(const INodeControllable* unit)
{
    if (!unit) return std::nullopt;
    const IEntity* entity = unit->GetEntity();
    // Matches the exact class only; a type derived from NodeForgewright would take the definition
    // path below.
    if (typeid(*unit) == typeid(NodeForgewright)) {
        // A commander sounds like its identity, which follows its persistent record.
        const auto* commander = dynamic_cast<const Forgewright*>(entity);
        const auto info = commander && commander->data ? commander->data->GetInfo() : nullptr;
        // No fallback to the definition: a commander without a record, identity or selection gets
        // none.
        if (!info || info->sfxSelection.empty()) return std::nullopt;
        return info->sfxSelection;
    }
    const auto definition = entity ? std::dynamic_pointer_cast<EntityControllableDataBase>(entity->RefData()) : nullptr;
    if (!definition || definition->sfxSelection.empty()) return std::nullopt;
    return definition->sfxSelection;
}

int INodeControllableExtension::GetDeploymentCognitionCost(const INodeControllable* unit)
{
    // A null unit, or an entity outside the player's side, fails the cast and costs 0; a commander
    // also reports 0.
    const auto* entity = unit ? dynamic_cast<const IEntityCindral*>(unit->GetEntity()) : nullptr;
    return entity ? entity->GetCognitionDeploymentCost() : 0;
}

} // namespace Cindral::Dungeon::Entities
