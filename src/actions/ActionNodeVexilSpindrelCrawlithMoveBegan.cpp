/*
 * Configures the shared looped walk start with this unit's move sound.
 */
#include "actions/ActionNodeVexilSpindrelCrawlithMoveBegan.h"

#include "entities/NodeVexilSpindrelCrawlith.h"
#include "framework/sound/FmodEventInstance.h"

namespace Cindral::Dungeon::Actions {

// The sound is read before the constructor body runs, so the null test sits inline.
ActionNodeVexilSpindrelCrawlithMoveBegan::ActionNodeVexilSpindrelCrawlithMoveBegan(Entities::NodeVexilSpindrelCrawlith* unit)
    : ActionINodeSkillableMoveBeganLoop(unit, unit ? unit->sfxMoveEvent.get() : nullptr, 1.0f)
{
}

} // namespace Cindral::Dungeon::Actions
