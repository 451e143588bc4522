/*
 * Passes the swarm to the default move-end action and adds no behaviour of its own.
 */
#include "actions/ActionNodeMitesMoveEnded.h"

#include "entities/NodeMites.h"

namespace Cindral::Dungeon::Actions {

ActionNodeMitesMoveEnded::ActionNodeMitesMoveEnded(Entities::NodeMites* unit) : ActionINodeSkillableMoveEndedDefault(unit) {}

} // namespace Cindral::Dungeon::Actions
