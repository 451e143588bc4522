/*
 * Hands the unit to the default walk-end action; the entity header lets its pointer convert to the
 * base's.
 */
#include "actions/ActionNodeVexilDeathlessZorrikMoveEnded.h"

#include "entities/NodeVexilDeathlessZorrik.h"

namespace Cindral::Dungeon::Actions {

ActionNodeVexilDeathlessZorrikMoveEnded::ActionNodeVexilDeathlessZorrikMoveEnded(Entities::NodeVexilDeathlessZorrik* unit) : ActionINodeSkillableMoveEndedDefault(unit) {}

} // namespace Cindral::Dungeon::Actions
