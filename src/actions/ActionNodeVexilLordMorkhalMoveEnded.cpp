/*
 * Fades out the same sfxMoveEvent that the walk start uses.
 */
#include "actions/ActionNodeVexilLordMorkhalMoveEnded.h"

#include "entities/NodeVexilLordMorkhal.h"
#include "framework/sound/FmodEventInstance.h"

namespace Cindral::Dungeon::Actions {

// A null unit gives a null sound; otherwise the unit keeps ownership.
ActionNodeVexilLordMorkhalMoveEnded::ActionNodeVexilLordMorkhalMoveEnded(Entities::NodeVexilLordMorkhal* unit)
    : ActionINodeSkillableMoveEndedLoop(unit, unit ? unit->sfxMoveEvent.get() : nullptr, 1.0f)
{
}

} // namespace Cindral::Dungeon::Actions
