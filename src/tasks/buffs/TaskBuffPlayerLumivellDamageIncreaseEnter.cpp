/*
 * Queues one add action for each buff GetGeneratedBuffs returns, in that order.
 */
#include "tasks/buffs/TaskBuffPlayerLumivellDamageIncreaseEnter.h"

#include "actions/ActionINodeBuffableAdd.h"
#include "data/BuffDamageIncrease.h"

#include <memory>

namespace Cindral::Dungeon::Buffs::Tasks {

Brasswick::Engine::Routine TaskBuffPlayerLumivellDamageIncreaseEnter::Execute()
{
    // This co_return is also what makes the function a coroutine, since the loop yields nothing.
    if (!Usable()) co_return;
    for (const auto& generated : GetTypedBuff()->GetGeneratedBuffs()) {
        AddAction(std::make_shared<Actions::ActionINodeBuffableAdd>(GetNodeBuffable(), generated));
    }
}

} // namespace Cindral::Dungeon::Buffs::Tasks
