#include "actions/ActionINodeSkillableInit.h"

#include "blackbox/StandInCalls.h"
#include "entities/INodeSkillable.h"
#include "helpers/NodeName.h"

namespace Cindral::Dungeon::Actions {

void ActionINodeSkillableInit::ManageGameEffects()
{
    if (!item) return;
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("ActionINodeSkillableInit " + Config::NodeName::Of(item));
}

} // namespace Cindral::Dungeon::Actions
