/*
 * Runs the base reward routine, then adds a resource action for the player and a line showing the
 * same amount.
 */
#include "tasks/events/TaskEventActionRewardNoctrine.h"

#include <glm/vec3.hpp>
#include "entities/NodePlayer.h"
#include "tasks/battle/ActionNodePlayerResourceNoctrineAdd.h"
#include "timelines/StepUIDungeonEventDialogAddRewardNoctrine.h"

namespace Cindral::Dungeon::Exploration::Tasks {

Brasswick::Engine::Routine TaskEventActionRewardNoctrine::Execute()
{
    co_yield TaskEventActionReward::Execute();
    Entities::NodePlayer* side = RequirePlayer("TaskEventActionRewardNoctrine");
    // Only the player node is needed here, not its data record; without it neither the action nor
    // the line is added.
    if (!side) co_return;
    AddAction(std::make_shared<Battle::Actions::ActionNodePlayerResourceNoctrineAdd>(side, noctrineCollected, glm::vec3(0.0f), false));
    AppendLine(std::make_shared<Timelines::StepUIDungeonEventDialogAddRewardNoctrine>(noctrineCollected));
}

} // namespace Cindral::Dungeon::Exploration::Tasks
