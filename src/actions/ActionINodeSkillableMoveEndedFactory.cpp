#include "actions/ActionINodeSkillableMoveEndedFactory.h"

#include "blackbox/StandInCalls.h"
#include "entities/INodeSkillable.h"
#include "helpers/NodeName.h"

namespace Cindral::Dungeon::Actions {

void ActionINodeSkillableMoveEndedFactory::ManageGameEffects()
{
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("ActionINodeSkillableMoveEndedFactory " + Config::NodeName::Of(item));
}

} // namespace Cindral::Dungeon::Actions
