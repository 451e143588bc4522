/*
 * Configures the shared looped walk end with this unit's move sound.
 */
#include "actions/ActionNodeVexilSpindrelScythidMoveEnded.h"

#include "entities/NodeVexilSpindrelScythid.h"
#include "framework/sound/FmodEventInstance.h"

namespace Cindral::Dungeon::Actions {

// A null unit gives the base a null sound, since the test precedes the member access.
ActionNodeVexilSpindrelScythidMoveEnded::ActionNodeVexilSpindrelScythidMoveEnded(Entities::NodeVexilSpindrelScythid* unit)
    : ActionINodeSkillableMoveEndedLoop(unit, unit ? unit->sfxMoveEvent.get() : nullptr, 1.0f)
{
}

} // namespace Cindral::Dungeon::Actions
