/*
 * Adds a reset and then a disable for one source. The order matters: with the disable last, the
 * source ends switched off whatever its reset did.
 */
#include "tasks/buffs/TaskINodeTacticalPointBattleEnd.h"

#include "gameeffects/ActionINodeTacticalPointCollectableDisable.h"
#include "gameeffects/ActionINodeTacticalPointCollectableReset.h"

#include <memory>

namespace Cindral::Dungeon::Buffs::Tasks {

Brasswick::Engine::Routine TaskINodeTacticalPointBattleEnd::Execute()
{
    AddAction(std::make_shared<Blackbox::Actions::ActionINodeTacticalPointCollectableReset>(item));
    AddAction(std::make_shared<Blackbox::Actions::ActionINodeTacticalPointCollectableDisable>(item));
    co_return;
}

} // namespace Cindral::Dungeon::Buffs::Tasks
