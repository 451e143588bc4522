/*
 * Selects the shared melee attack's Strike form with its default values.
 */
#include "actions/ActionNodeVexilWarriorAttackBayonet.h"

namespace Cindral::Dungeon::Actions {

ActionNodeVexilWarriorAttackBayonet::ActionNodeVexilWarriorAttackBayonet() : ActionINodeAttackMelee(Strike{}) {}

} // namespace Cindral::Dungeon::Actions
