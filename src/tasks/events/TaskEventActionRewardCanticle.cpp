/*
 * Shows a canticle's progress as a reward line and queues no action.
 */
#include "tasks/events/TaskEventActionRewardCanticle.h"

#include "hub/Canticle.h"
#include "timelines/StepUIDungeonEventDialogAddRewardCanticle.h"

namespace Cindral::Dungeon::Exploration::Tasks {

TaskEventActionRewardCanticle::TaskEventActionRewardCanticle(const DungeonEventDialogActionReward* reward,
                                                             std::shared_ptr<Hub::Canticle> canticle, int progress)
    : TaskEventActionReward(reward), canticle(std::move(canticle)), progress(progress)
{
}

TaskEventActionRewardCanticle::~TaskEventActionRewardCanticle() = default;

Brasswick::Engine::Routine TaskEventActionRewardCanticle::Execute()
{
    co_yield TaskEventActionReward::Execute();
    // The canticle and progress reach the step exactly as the constructor received them. No player
    // side is looked up, so the line is added even in a mission without one.
    AppendLine(std::make_shared<Timelines::StepUIDungeonEventDialogAddRewardCanticle>(canticle, progress));
}

} // namespace Cindral::Dungeon::Exploration::Tasks
