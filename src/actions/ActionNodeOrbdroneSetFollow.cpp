/*
 * Sets whom the drone follows through a game effect, then queues the start of the following as a
 * step.
 */
#include "actions/ActionNodeOrbdroneSetFollow.h"

#include "entities/Node.h"
#include "entities/NodeOrbdrone.h"
#include "gameeffects/GameEffectNodeOrbdroneSetFollow.h"
#include "timelines/StepNodeOrbdroneStartFollow.h"

namespace Cindral::Dungeon::Actions {

ActionNodeOrbdroneSetFollow::ActionNodeOrbdroneSetFollow(Entities::NodeOrbdrone* drone, Entities::Node* node, int index)
    : ActionItem(drone), node(node), index(index)
{
}

void ActionNodeOrbdroneSetFollow::ManageGameEffects()
{
    if (!item) return;
    // A null node is passed on as well, so the effect also runs when the drone is to follow
    // nothing.
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectNodeOrbdroneSetFollow>(item, node, index));
}

void ActionNodeOrbdroneSetFollow::ManageSteps()
{
    // With no node there is nothing to start following.
    if (item && node) AppendStep(std::make_shared<Timelines::StepNodeOrbdroneStartFollow>(item));
}

} // namespace Cindral::Dungeon::Actions
