#include "actions/ActionNodeOrbdroneSetFollow.h"

#include "blackbox/StandInCalls.h"
#include "entities/Node.h"
#include "entities/NodeOrbdrone.h"
#include "gameeffects/GameEffectNodeOrbdroneSetFollow.h"
#include "helpers/NodeName.h"
#include "timelines/StepNodeOrbdroneStartFollow.h"

#include <string>

namespace Cindral::Dungeon::Actions {

ActionNodeOrbdroneSetFollow::ActionNodeOrbdroneSetFollow(Entities::NodeOrbdrone* drone, Entities::Node* node, int index)
    : ActionItem(drone), node(node), index(index)
{
}

void ActionNodeOrbdroneSetFollow::ManageGameEffects()
{
    if (!item) return;
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("ActionNodeOrbdroneSetFollow " + Config::NodeName::Of(item) + " " +
                                 (node ? Config::NodeName::Of(node) : std::string("(none)")) + " " + std::to_string(index));
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectNodeOrbdroneSetFollow>(item, node, index));
}

void ActionNodeOrbdroneSetFollow::ManageSteps()
{
    if (item && node) AppendStep(std::make_shared<Timelines::StepNodeOrbdroneStartFollow>(item));
}

} // namespace Cindral::Dungeon::Actions
