/*
 * Configures the shared looped walk start with this unit's move sound.
 */
#include "actions/ActionNodeVexilSpindrelRevenantMoveBegan.h"

#include "entities/NodeVexilSpindrelRevenant.h"
#include "framework/sound/FmodEventInstance.h"

namespace Cindral::Dungeon::Actions {

// The sound is read before the constructor body runs, so the null test sits inline.
ActionNodeVexilSpindrelRevenantMoveBegan::ActionNodeVexilSpindrelRevenantMoveBegan(Entities::NodeVexilSpindrelRevenant* unit)
    : ActionINodeSkillableMoveBeganLoop(unit, unit ? unit->sfxMoveEvent.get() : nullptr, 1.0f)
{
}

} // namespace Cindral::Dungeon::Actions
