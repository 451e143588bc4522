/*
 * Ends the walk on the unit's sfxMoveEvent, the handle its walk start also uses; a null unit gives
 * a null sound.
 */
#include "actions/ActionNodeVexilRavagerMoveEnded.h"

#include "entities/NodeVexilRavager.h"
#include "framework/sound/FmodEventInstance.h"

namespace Cindral::Dungeon::Actions {

ActionNodeVexilRavagerMoveEnded::ActionNodeVexilRavagerMoveEnded(Entities::NodeVexilRavager* unit)
    : ActionINodeSkillableMoveEndedLoop(unit, unit ? unit->sfxMoveEvent.get() : nullptr, 1.0f)
{
}

} // namespace Cindral::Dungeon::Actions
