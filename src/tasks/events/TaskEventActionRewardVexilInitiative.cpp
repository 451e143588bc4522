/*
 * Runs the base reward routine, then adds the initiative line and applies the game effect that
 * stores the value for the player.
 */
#include "tasks/events/TaskEventActionRewardVexilInitiative.h"

#include "entities/NodePlayer.h"
#include "gameeffects/GameEffectNodePlayerSetVexilInitiativeInNextBattle.h"
#include "timelines/StepUIDungeonEventDialogSetRewardInitiative.h"

namespace Cindral::Dungeon::Exploration::Tasks {

Brasswick::Engine::Routine TaskEventActionRewardVexilInitiative::Execute()
{
    co_yield TaskEventActionReward::Execute();
    Entities::NodePlayer* side = RequirePlayer("TaskEventActionRewardVexilInitiative");
    if (!side) co_return;
    // The flag follows the sign: 1 passes true, while -1 and 0 pass false.
    AppendLine(std::make_shared<Timelines::StepUIDungeonEventDialogSetRewardInitiative>(value, value > 0));
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectNodePlayerSetVexilInitiativeInNextBattle>(side, value));
}

} // namespace Cindral::Dungeon::Exploration::Tasks
