/*
 * Forwards the warrior to the default walk start, which takes no sound event or fade.
 */
#include "actions/ActionNodeVexilWarriorMoveBegan.h"

#include "entities/NodeVexilWarrior.h"

namespace Cindral::Dungeon::Actions {

ActionNodeVexilWarriorMoveBegan::ActionNodeVexilWarriorMoveBegan(Entities::NodeVexilWarrior* unit) : ActionINodeSkillableMoveBeganDefault(unit) {}

} // namespace Cindral::Dungeon::Actions
