/*
 * Applies no game effect: it leaves a note naming the unit, and tests for recording first so that
 * the text is not built for nothing.
 */
#include "actions/ActionINodeAttackEnded.h"

#include "blackbox/StandInCalls.h"
#include "entities/INodeSkillable.h"
#include "helpers/NodeName.h"

namespace Cindral::Dungeon::Actions {

ActionINodeAttackEnded::ActionINodeAttackEnded(Entities::INodeSkillable* unit) : ActionItem(unit) {}

void ActionINodeAttackEnded::ManageGameEffects()
{
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("ActionINodeAttackEnded " + Config::NodeName::Of(item));
}

} // namespace Cindral::Dungeon::Actions
