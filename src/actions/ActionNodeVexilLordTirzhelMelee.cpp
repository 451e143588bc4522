/*
 * Sets up the shared melee base as claws, leaving the second argument empty.
 */
#include "actions/ActionNodeVexilLordTirzhelMelee.h"

namespace Cindral::Dungeon::Actions {

ActionNodeVexilLordTirzhelMelee::ActionNodeVexilLordTirzhelMelee() : ActionINodeAttackMelee(Claws("event:/SFX/ATTAQUE_CaC_VEXIL/M_AttaqueN_CaC_LordTirzhel", {})) {}

} // namespace Cindral::Dungeon::Actions
