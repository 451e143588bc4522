/*
 * Passes the unit to the default walk-end action, which supplies all the behaviour; nothing is
 * overridden here.
 */
#include "actions/ActionNodeVexilRaggantMoveEnded.h"

#include "entities/NodeVexilRaggant.h"

namespace Cindral::Dungeon::Actions {

ActionNodeVexilRaggantMoveEnded::ActionNodeVexilRaggantMoveEnded(Entities::NodeVexilRaggant* unit) : ActionINodeSkillableMoveEndedDefault(unit) {}

} // namespace Cindral::Dungeon::Actions
