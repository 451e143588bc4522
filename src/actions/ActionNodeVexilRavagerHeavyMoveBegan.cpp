/*
 * Gives the looped walk-start action the unit's move sound; a null unit is tested inline because
 * the base is built before any constructor body runs.
 */
#include "actions/ActionNodeVexilRavagerHeavyMoveBegan.h"

#include "entities/NodeVexilRavagerHeavy.h"
#include "framework/sound/FmodEventInstance.h"

namespace Cindral::Dungeon::Actions {

ActionNodeVexilRavagerHeavyMoveBegan::ActionNodeVexilRavagerHeavyMoveBegan(Entities::NodeVexilRavagerHeavy* unit)
    : ActionINodeSkillableMoveBeganLoop(unit, unit ? unit->sfxMoveEvent.get() : nullptr, 1.0f)
{
}

} // namespace Cindral::Dungeon::Actions
