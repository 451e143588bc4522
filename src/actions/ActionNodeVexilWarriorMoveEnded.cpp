/*
 * Forwards the warrior to the default walk end, which takes no sound event or fade.
 */
#include "actions/ActionNodeVexilWarriorMoveEnded.h"

#include "entities/NodeVexilWarrior.h"

namespace Cindral::Dungeon::Actions {

ActionNodeVexilWarriorMoveEnded::ActionNodeVexilWarriorMoveEnded(Entities::NodeVexilWarrior* unit) : ActionINodeSkillableMoveEndedDefault(unit) {}

} // namespace Cindral::Dungeon::Actions
