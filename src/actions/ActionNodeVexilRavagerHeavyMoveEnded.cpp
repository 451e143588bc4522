/*
 * Gives the looped walk-end action the same sfxMoveEvent that the walk start uses, so the loop
 * that was started is the one stopped.
 */
#include "actions/ActionNodeVexilRavagerHeavyMoveEnded.h"

#include "entities/NodeVexilRavagerHeavy.h"
#include "framework/sound/FmodEventInstance.h"

namespace Cindral::Dungeon::Actions {

ActionNodeVexilRavagerHeavyMoveEnded::ActionNodeVexilRavagerHeavyMoveEnded(Entities::NodeVexilRavagerHeavy* unit)
    : ActionINodeSkillableMoveEndedLoop(unit, unit ? unit->sfxMoveEvent.get() : nullptr, 1.0f)
{
}

} // namespace Cindral::Dungeon::Actions
