/*
 * Supplies the unit's move sound and fade time to the shared move-start action.
 */
#include "actions/ActionNodeBrulgothMoveBegan.h"

#include "entities/NodeBrulgoth.h"
#include "framework/sound/FmodEventInstance.h"

namespace Cindral::Dungeon::Actions {

// A null unit gives a null sound instead of being read.
ActionNodeBrulgothMoveBegan::ActionNodeBrulgothMoveBegan(Entities::NodeBrulgoth* unit)
    : ActionINodeSkillableMoveBeganLoop(unit, unit ? unit->sfxMoveEvent.get() : nullptr, Entities::NodeBrulgoth::MOVE_START_FADE)
{
}

} // namespace Cindral::Dungeon::Actions
