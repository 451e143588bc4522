/*
 * Supplies the unit's move sound and stop fade to the shared move-end action.
 */
#include "actions/ActionNodeBrulgothMoveEnded.h"

#include "entities/NodeBrulgoth.h"
#include "framework/sound/FmodEventInstance.h"

namespace Cindral::Dungeon::Actions {

// The sound is read only from a non-null unit.
ActionNodeBrulgothMoveEnded::ActionNodeBrulgothMoveEnded(Entities::NodeBrulgoth* unit)
    : ActionINodeSkillableMoveEndedLoop(unit, unit ? unit->sfxMoveEvent.get() : nullptr, Entities::NodeBrulgoth::MOVE_STOP_FADE)
{
}

} // namespace Cindral::Dungeon::Actions
