/*
 * Configures the shared looped walk end with this unit's move sound.
 */
#include "actions/ActionNodeVexilSpindrelRevenantMoveEnded.h"

#include "entities/NodeVexilSpindrelRevenant.h"
#include "framework/sound/FmodEventInstance.h"

namespace Cindral::Dungeon::Actions {

// A null unit gives the base a null sound, since the test precedes the member access.
ActionNodeVexilSpindrelRevenantMoveEnded::ActionNodeVexilSpindrelRevenantMoveEnded(Entities::NodeVexilSpindrelRevenant* unit)
    : ActionINodeSkillableMoveEndedLoop(unit, unit ? unit->sfxMoveEvent.get() : nullptr, 1.0f)
{
}

} // namespace Cindral::Dungeon::Actions
