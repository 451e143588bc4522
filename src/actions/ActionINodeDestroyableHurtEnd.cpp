#include "actions/ActionINodeDestroyableHurtEnd.h"

#include "blackbox/StandInCalls.h"
#include "entities/INodeDestroyable.h"
#include "helpers/NodeName.h"

namespace Cindral::Dungeon::Actions {

ActionINodeDestroyableHurtEnd::ActionINodeDestroyableHurtEnd(Entities::INodeDestroyable* unit, Entities::INode* attacker,
                                                             Entities::NodeConfig::EVENT eventName,
                                                             Entities::NodeConfig::TRIGGER trigger)
    : ActionItem(unit), attacker(attacker), eventName(eventName), trigger(trigger)
{
}

void ActionINodeDestroyableHurtEnd::ManageGameEffects()
{
    Blackbox::StandInCalls::Note("ActionINodeDestroyableHurtEnd " + Config::NodeName::Of(item) + " " +
                                 Entities::NodeConfig::ToString(eventName) + " " + Entities::NodeConfig::ToString(trigger));
}

} // namespace Cindral::Dungeon::Actions
