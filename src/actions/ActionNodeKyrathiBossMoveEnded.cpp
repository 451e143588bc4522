/*
 * Passes the same move loop that the walk's start uses, to be faded out.
 */
#include "actions/ActionNodeKyrathiBossMoveEnded.h"

#include "entities/NodeKyrathiBoss.h"
#include "framework/sound/FmodEventInstance.h"

namespace Cindral::Dungeon::Actions {

// A null unit gives a null loop.
ActionNodeKyrathiBossMoveEnded::ActionNodeKyrathiBossMoveEnded(Entities::NodeKyrathiBoss* unit)
    : ActionINodeSkillableMoveEndedLoop(unit, unit ? unit->sfxMoveEvent.get() : nullptr, 1.0f)
{
}

} // namespace Cindral::Dungeon::Actions
