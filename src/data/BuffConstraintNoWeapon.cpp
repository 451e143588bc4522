/*
 * Walks a commander's customisation parts and lets the subclass's IsBarred judge them, stopping at
 * the first barred one.
 */
#include "data/BuffConstraintNoWeapon.h"

#include "data/EquipmentBehaviourModelCustomizeForgewright.h"
#include "data/EquipmentContainer.h"
#include "entities/INodeBuffable.h"
#include "entities/NodeForgewright.h"

namespace Cindral::Dungeon::Data {

bool BuffConstraintNoWeapon::CanTarget(Entities::INodeBuffable* node) const
{
    auto* commander = dynamic_cast<Entities::NodeForgewright*>(node);
    // A null node also fails the cast, so it is refused like any other non-commander.
    if (!commander) return false;
    for (const auto& part : commander->GetEquipments().GetEquipmentsBehaviour<EquipmentBehaviourModelCustomizeForgewright>()) {
        if (IsBarred(*part)) return false;
    }
    // A commander with no parts passes.
    return true;
}

} // namespace Cindral::Dungeon::Data
