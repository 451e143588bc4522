/*
 * Replaces the game effects of the base move with a single change of position, applied when there
 * is a drone; the flight is queued separately by ManageSteps.
 */
#include "actions/ActionNodeOrbdroneMove.h"

#include "entities/NodeOrbdrone.h"
#include "gameeffects/GameEffectINodeChangePosition.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

ActionNodeOrbdroneMove::ActionNodeOrbdroneMove(Entities::NodeOrbdrone* drone, glm::vec3 destination, float speed)
    : ActionINodeSkillableMove(drone, destination, speed)
{
}

void ActionNodeOrbdroneMove::ManageGameEffects()
{
    if (item) Apply(std::make_shared<Blackbox::GameEffects::GameEffectINodeChangePosition>(item, destination));
}

} // namespace Cindral::Dungeon::Actions
