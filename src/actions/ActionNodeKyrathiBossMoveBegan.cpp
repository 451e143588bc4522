/*
 * Passes the boss and its move loop to the shared walk start.
 */
#include "actions/ActionNodeKyrathiBossMoveBegan.h"

#include "entities/NodeKyrathiBoss.h"
#include "framework/sound/FmodEventInstance.h"

namespace Cindral::Dungeon::Actions {

// A null unit gives a null loop instead of being dereferenced.
ActionNodeKyrathiBossMoveBegan::ActionNodeKyrathiBossMoveBegan(Entities::NodeKyrathiBoss* unit)
    : ActionINodeSkillableMoveBeganLoop(unit, unit ? unit->sfxMoveEvent.get() : nullptr, 1.0f)
{
}

} // namespace Cindral::Dungeon::Actions
