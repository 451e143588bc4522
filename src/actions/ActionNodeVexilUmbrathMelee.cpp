/*
 * Passes the shared melee attack this unit's staff sound and the impact effect common to several
 * Vexil strikes.
 */
#include "actions/ActionNodeVexilUmbrathMelee.h"

#include "framework/Libraries/VFXLibrary.h"

namespace Cindral::Dungeon::Actions {

ActionNodeVexilUmbrathMelee::ActionNodeVexilUmbrathMelee() : ActionINodeAttackMelee(Blade("event:/SFX/ATTAQUE_CaC_VEXIL/M_AttaqueN_CaC_Umbrath", &Brasswick::Libraries::VFXLibrary::impactVexilMelee)) {}

} // namespace Cindral::Dungeon::Actions
