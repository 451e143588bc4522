/*
 * Looks the boss up and, when its record is activated, hands over to the battlefield update in
 * loading mode, which does the restoring.
 */
#include "tasks/battle/TaskOrrivaxAfterLoading.h"

#include "entities/NodeVexilOrrivax.h"
#include "entities/NodeVexilOrrivaxData.h"
#include "helpers/SearchINodeDestroyableFactory.h"
#include "platform/core/Log.h"
#include "tasks/battle/TaskOrrivaxUpdateBattlefield.h"

#include <memory>

namespace Cindral::Dungeon::Battle::Tasks {

Brasswick::Engine::Routine TaskOrrivaxAfterLoading::Execute()
{
    nodeOrrivax = Config::SearchINodeDestroyableFactory::GetNodeOrrivax();
    if (!nodeOrrivax) {
        Brasswick::Engine::Log::Warning("[TaskOrrivaxAfterLoading] no star-god in the battle; its room is not restored");
        co_return;
    }
    // Ending here also skips the closing of the outside area, since that is part of the same
    // update.
    if (!nodeOrrivax->OrrivaxRecord().isActivated) co_return;
    auto restore = std::make_shared<TaskOrrivaxUpdateBattlefield>(true);
    co_yield Task::Execute(restore);
}

} // namespace Cindral::Dungeon::Battle::Tasks
