/*
 * Takes the critical modifiers under the buff's guid off the holder and resets the buff's own
 * figure.
 */
#include "tasks/buffs/TaskBuffMorvaneThrandelCriticalUpBonusEndBattle.h"

#include "data/AttributeCritical.h"
#include "data/AttributeModifierContainer.h"
#include "entities/INodeBuffable.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Buffs::Tasks {

Brasswick::Engine::Routine TaskBuffMorvaneThrandelCriticalUpBonusEndBattle::Execute()
{
    if (!Usable()) co_return;
    const auto buff = GetTypedBuff();
    Data::AttributeModifierContainer& attributes = GetNodeBuffable()->GetAttributes();
    // Collected first and removed afterwards, so the container is not changed while the loop walks
    // it.
    std::vector<std::shared_ptr<Data::Attribute>> given;
    for (const auto& held : attributes.GetAllModifiers()) {
        // Both tests must hold: critical modifiers under another guid stay.
        if (std::dynamic_pointer_cast<Data::AttributeCritical>(held) && held->GetStoredGuid() == buff->guid) given.push_back(held);
    }
    attributes.RemoveModifiers(given);
    buff->criticalBonus = 0;
    co_return;
}

} // namespace Cindral::Dungeon::Buffs::Tasks
