/*
 * Looks the kind of the unit's entity up in a list that is serialized with the rule.
 */
#include "grid/TargetSearchConstraintUnitType.h"

#include "entities/IEntity.h"
#include "entities/INodeControllable.h"
#include "platform/serialization/Archive.h"

#include <algorithm>

namespace Cindral::Dungeon::Grids {

bool TargetSearchConstraintUnitType::IsValid(Entities::INode* node) const
{
    const auto* unit = dynamic_cast<Entities::INodeControllable*>(node);
    const Entities::IEntity* entity = unit ? unit->GetEntity() : nullptr;
    // Reached for a null node, a node that is no unit, and a unit without an entity.
    if (!entity) return false;
    // An empty list refuses every unit.
    return std::find(allowedType.begin(), allowedType.end(), entity->GetEntityType()) != allowedType.end();
}

void TargetSearchConstraintUnitType::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("allowedType", allowedType);
}

} // namespace Cindral::Dungeon::Grids
