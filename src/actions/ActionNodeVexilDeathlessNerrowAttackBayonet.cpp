/*
 * Builds the melee base from a default Strike, with no field changed.
 */
#include "actions/ActionNodeVexilDeathlessNerrowAttackBayonet.h"

namespace Cindral::Dungeon::Actions {

ActionNodeVexilDeathlessNerrowAttackBayonet::ActionNodeVexilDeathlessNerrowAttackBayonet() : ActionINodeAttackMelee(Strike{}) {}

} // namespace Cindral::Dungeon::Actions
