#include "actions/ActionINodeDungeonEventStart.h"

#include "blackbox/StandInCalls.h"
#include "gameeffects/GameEffectINodeDungeonEventStart.h"
#include "tasks/exploration/DungeonEventNodeName.h"

namespace Cindral::Dungeon::Actions {

ActionINodeDungeonEventStart::ActionINodeDungeonEventStart(Entities::INodeDungeonEvent* node) : ActionItem(node) {}

void ActionINodeDungeonEventStart::ManageGameEffects()
{
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("ActionINodeDungeonEventStart " + Exploration::DungeonEventNodeName(item));
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectINodeDungeonEventStart>(item));
}

} // namespace Cindral::Dungeon::Actions
