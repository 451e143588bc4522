/*
 * Starts the walk with the unit's own move loop, or with a null sound when there is no unit to
 * read it from.
 */
#include "actions/ActionNodeVexilRavagerMoveBegan.h"

#include "entities/NodeVexilRavager.h"
#include "framework/sound/FmodEventInstance.h"

namespace Cindral::Dungeon::Actions {

ActionNodeVexilRavagerMoveBegan::ActionNodeVexilRavagerMoveBegan(Entities::NodeVexilRavager* unit)
    : ActionINodeSkillableMoveBeganLoop(unit, unit ? unit->sfxMoveEvent.get() : nullptr, 1.0f)
{
}

} // namespace Cindral::Dungeon::Actions
