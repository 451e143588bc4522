/*
 * Decides from a node's class and equipment whether the buff may apply.
 */
#include "data/BuffTraveller.h"

#include "data/EquipmentBehaviourModelCustomizeForgewright.h"
#include "data/EquipmentContainer.h"
#include "data/IEquipment.h"
#include "entities/NodeForgewright.h"

namespace Cindral::Dungeon::Data {

bool BuffTraveller::ShouldApply(Entities::INodeBuffable* node)
{
    auto* commander = dynamic_cast<Entities::NodeForgewright*>(node);
    if (!commander) return false;
    // One ranged part is enough to refuse. Empty entries are skipped, and a commander with no
    // items reaches the final true.
    for (const auto& item : commander->GetEquipments().Gets()) {
        const auto part = item ? item->Get<EquipmentBehaviourModelCustomizeForgewright>() : nullptr;
        if (part && part->IsRangeWeapon()) return false;
    }
    return true;
}

} // namespace Cindral::Dungeon::Data
