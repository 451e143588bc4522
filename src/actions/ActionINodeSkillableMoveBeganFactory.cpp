#include "actions/ActionINodeSkillableMoveBeganFactory.h"

#include "blackbox/StandInCalls.h"
#include "entities/INodeSkillable.h"
#include "helpers/NodeName.h"

namespace Cindral::Dungeon::Actions {

void ActionINodeSkillableMoveBeganFactory::ManageGameEffects()
{
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("ActionINodeSkillableMoveBeganFactory " + Config::NodeName::Of(item));
}

} // namespace Cindral::Dungeon::Actions
