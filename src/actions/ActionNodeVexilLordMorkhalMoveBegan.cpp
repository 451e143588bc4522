/*
 * Starts the unit's move loop through the shared looping walk-start action.
 */
#include "actions/ActionNodeVexilLordMorkhalMoveBegan.h"

#include "entities/NodeVexilLordMorkhal.h"
#include "framework/sound/FmodEventInstance.h"

namespace Cindral::Dungeon::Actions {

// A null unit gives a null sound; otherwise the unit keeps ownership.
ActionNodeVexilLordMorkhalMoveBegan::ActionNodeVexilLordMorkhalMoveBegan(Entities::NodeVexilLordMorkhal* unit)
    : ActionINodeSkillableMoveBeganLoop(unit, unit ? unit->sfxMoveEvent.get() : nullptr, 1.0f)
{
}

} // namespace Cindral::Dungeon::Actions
