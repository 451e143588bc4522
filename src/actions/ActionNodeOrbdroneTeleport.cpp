#include "actions/ActionNodeOrbdroneTeleport.h"

#include "blackbox/StandInCalls.h"
#include "entities/NodeOrbdrone.h"
#include "gameeffects/GameEffectINodeChangePosition.h"
#include "helpers/NodeName.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

ActionNodeOrbdroneTeleport::ActionNodeOrbdroneTeleport(Entities::NodeOrbdrone* drone, glm::vec3 destination, bool teleport)
    : ActionItem(drone), destination(destination), teleport(teleport)
{
}

void ActionNodeOrbdroneTeleport::ManageGameEffects()
{
    if (!item) return;
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("ActionNodeOrbdroneTeleport " + Config::NodeName::Of(item) + (teleport ? " true" : " false"));
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectINodeChangePosition>(item, destination));
}

} // namespace Cindral::Dungeon::Actions
