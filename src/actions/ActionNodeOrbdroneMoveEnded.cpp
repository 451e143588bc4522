/*
 * Fades out the loop that the drone's getter returns, if there is a drone; following is not turned
 * on again here.
 */
#include "actions/ActionNodeOrbdroneMoveEnded.h"

#include "entities/NodeOrbdrone.h"

namespace Cindral::Dungeon::Actions {

ActionNodeOrbdroneMoveEnded::ActionNodeOrbdroneMoveEnded(Entities::NodeOrbdrone* unit) : ActionINodeSkillableMoveEnded(unit), unit(unit) {}

void ActionNodeOrbdroneMoveEnded::ManageSteps()
{
    if (unit) AppendLoop(unit->GetSfxMoveEvent(), FADE);
}

} // namespace Cindral::Dungeon::Actions
