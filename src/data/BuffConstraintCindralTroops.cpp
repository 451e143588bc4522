/*
 * Accepts a node only if it is controllable and its entity is a troop; a null node, another kind
 * of node or a missing entity is refused.
 */
#include "data/BuffConstraintCindralTroops.h"

#include "entities/IEntity.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeControllable.h"

namespace Cindral::Dungeon::Data {

bool BuffConstraintCindralTroops::CanTarget(Entities::INodeBuffable* node) const
{
    const auto* unit = dynamic_cast<const Entities::INodeControllable*>(node);
    const Entities::IEntity* entity = unit ? unit->GetEntity() : nullptr;
    return entity && entity->IsTroop();
}

} // namespace Cindral::Dungeon::Data
