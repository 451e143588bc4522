/*
 * Hands the unit to the default walk-start action; the entity header lets its pointer convert to
 * the base's.
 */
#include "actions/ActionNodeVexilDeathlessNerrowMoveBegan.h"

#include "entities/NodeVexilDeathlessNerrow.h"

namespace Cindral::Dungeon::Actions {

ActionNodeVexilDeathlessNerrowMoveBegan::ActionNodeVexilDeathlessNerrowMoveBegan(Entities::NodeVexilDeathlessNerrow* unit) : ActionINodeSkillableMoveBeganDefault(unit) {}

} // namespace Cindral::Dungeon::Actions
