/*
 * Queues the unlock for the player's side and then the reward line, both from the same blueprint.
 * Both checks come before either is queued, so the line never appears without its unlock action.
 */
#include "tasks/events/TaskEventActionRewardBlueprint.h"

#include "entities/NodePlayer.h"
#include "hub/Blueprint.h"
#include "tasks/battle/ActionNodePlayerUnlockBlueprint.h"
#include "timelines/StepUIDungeonEventDialogAddRewardBlueprint.h"

namespace Cindral::Dungeon::Exploration::Tasks {

TaskEventActionRewardBlueprint::TaskEventActionRewardBlueprint(const DungeonEventDialogActionReward* reward,
                                                               std::shared_ptr<Hub::Blueprint> blueprint)
    : TaskEventActionReward(reward), blueprint(std::move(blueprint))
{
}

TaskEventActionRewardBlueprint::~TaskEventActionRewardBlueprint() = default;

Brasswick::Engine::Routine TaskEventActionRewardBlueprint::Execute()
{
    co_yield TaskEventActionReward::Execute();
    // Tested ahead of the player lookup, so a reward without a blueprint ends silently even in a
    // mission that has no player side.
    if (!blueprint) co_return;
    Entities::NodePlayer* side = RequirePlayer("TaskEventActionRewardBlueprint");
    if (!side) co_return;
    AddAction(std::make_shared<Battle::Actions::ActionNodePlayerUnlockBlueprint>(side, blueprint));
    AppendLine(std::make_shared<Timelines::StepUIDungeonEventDialogAddRewardBlueprint>(blueprint));
}

} // namespace Cindral::Dungeon::Exploration::Tasks
