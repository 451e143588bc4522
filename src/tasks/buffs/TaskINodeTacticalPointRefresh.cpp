/*
 * Brings a source and its point bar into line with whether it can be collected from at this
 * moment. One test drives both the action and the step, so the source's state and its bar follow
 * the same answer.
 */
#include "tasks/buffs/TaskINodeTacticalPointRefresh.h"

#include "entities/INodeTacticalPointCollectable.h"
#include "gameeffects/ActionINodeTacticalPointCollectableDisable.h"
#include "gameeffects/ActionINodeTacticalPointCollectableEnable.h"
#include "helpers/SearchINodeTacticalPointCollectableConstraints.h"
#include "timelines/StepHUDTacticalPointBarHide.h"
#include "timelines/StepHUDTacticalPointBarShow.h"

#include <memory>

namespace Cindral::Dungeon::Buffs::Tasks {

Brasswick::Engine::Routine TaskINodeTacticalPointRefresh::Execute()
{
    if (Config::SearchINodeTacticalPointCollectableConstraints::CanBeCollected(item)) {
        AddAction(std::make_shared<Blackbox::Actions::ActionINodeTacticalPointCollectableEnable>(item));
        AppendStep(std::make_shared<Timelines::StepHUDTacticalPointBarShow>(item));
    } else {
        // TaskINodeTacticalPointCollect closes with this same pair when its source has nothing
        // left to collect.
        AddAction(std::make_shared<Blackbox::Actions::ActionINodeTacticalPointCollectableDisable>(item));
        AppendStep(std::make_shared<Timelines::StepHUDTacticalPointBarHide>(item));
    }
    co_return;
}

} // namespace Cindral::Dungeon::Buffs::Tasks
