/*
 * Sets a source's state from a single CanBeCollected test, with an action and no steps.
 * TaskINodeTacticalPointRefresh makes the same choice and updates the bar too.
 */
#include "tasks/buffs/TaskINodeTacticalPointInit.h"

#include "gameeffects/ActionINodeTacticalPointCollectableDisable.h"
#include "gameeffects/ActionINodeTacticalPointCollectableEnable.h"
#include "helpers/SearchINodeTacticalPointCollectableConstraints.h"

#include <memory>

namespace Cindral::Dungeon::Buffs::Tasks {

Brasswick::Engine::Routine TaskINodeTacticalPointInit::Execute()
{
    // Both outcomes add an action, so the source never just keeps the state it had.
    if (Config::SearchINodeTacticalPointCollectableConstraints::CanBeCollected(item)) {
        AddAction(std::make_shared<Blackbox::Actions::ActionINodeTacticalPointCollectableEnable>(item));
    } else {
        AddAction(std::make_shared<Blackbox::Actions::ActionINodeTacticalPointCollectableDisable>(item));
    }
    co_return;
}

} // namespace Cindral::Dungeon::Buffs::Tasks
