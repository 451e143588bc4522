/*
 * Hands the unit to the default walk-start action; the entity header lets its pointer convert to
 * the base's.
 */
#include "actions/ActionNodeVexilDeathlessZorrikMoveBegan.h"

#include "entities/NodeVexilDeathlessZorrik.h"

namespace Cindral::Dungeon::Actions {

ActionNodeVexilDeathlessZorrikMoveBegan::ActionNodeVexilDeathlessZorrikMoveBegan(Entities::NodeVexilDeathlessZorrik* unit) : ActionINodeSkillableMoveBeganDefault(unit) {}

} // namespace Cindral::Dungeon::Actions
