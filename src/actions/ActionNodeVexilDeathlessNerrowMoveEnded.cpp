/*
 * Hands the unit to the default walk-end action; the entity header lets its pointer convert to the
 * base's.
 */
#include "actions/ActionNodeVexilDeathlessNerrowMoveEnded.h"

#include "entities/NodeVexilDeathlessNerrow.h"

namespace Cindral::Dungeon::Actions {

ActionNodeVexilDeathlessNerrowMoveEnded::ActionNodeVexilDeathlessNerrowMoveEnded(Entities::NodeVexilDeathlessNerrow* unit) : ActionINodeSkillableMoveEndedDefault(unit) {}

} // namespace Cindral::Dungeon::Actions
