#include "tasks/buffs/TaskBuffUnitBuffPlayerSpawn.h"

#include "data/BuffPlayer.h"
#include "entities/INodeBuffable.h"
#include "tasks/buffs/TaskNodePlayerBuffAdd.h"

#include <memory>

namespace Cindral::Dungeon::Buffs::Tasks {

Brasswick::Engine::Routine TaskBuffUnitBuffPlayerSpawn::Execute()
{
    if (!Usable()) co_return;
    Entities::NodePlayer* side = GetNodeBuffable()->GetNodePlayer();
    if (!side) co_return;
    // A copy of the list: a side buff's tasks may change the unit's buffs.
    const auto lent = GetTypedBuff()->buffPlayers;
    for (const auto& sideBuff : lent) {
        if (sideBuff) co_yield Task::Execute(std::make_shared<TaskNodePlayerBuffAdd>(side, sideBuff));
    }
}

} // namespace Cindral::Dungeon::Buffs::Tasks
