/*
 * Queues one remove action for each buff from the same GetGeneratedBuffs call the enter task uses,
 * so both follow one list.
 */
#include "tasks/buffs/TaskBuffPlayerLumivellDamageIncreaseExit.h"

#include "actions/ActionINodeBuffableRemove.h"
#include "data/BuffDamageIncrease.h"

#include <memory>

namespace Cindral::Dungeon::Buffs::Tasks {

Brasswick::Engine::Routine TaskBuffPlayerLumivellDamageIncreaseExit::Execute()
{
    // The function's only coroutine keyword is here, so it has to stay.
    if (!Usable()) co_return;
    for (const auto& generated : GetTypedBuff()->GetGeneratedBuffs()) {
        AddAction(std::make_shared<Actions::ActionINodeBuffableRemove>(GetNodeBuffable(), generated));
    }
}

} // namespace Cindral::Dungeon::Buffs::Tasks
