/*
 * Passes the shared melee attack this unit's blade sound, with the same impact effect the Scythid
 * and Umbrath strikes use.
 */
#include "actions/ActionNodeVexilSpindrelRevenantMelee.h"

#include "framework/Libraries/VFXLibrary.h"

namespace Cindral::Dungeon::Actions {

ActionNodeVexilSpindrelRevenantMelee::ActionNodeVexilSpindrelRevenantMelee() : ActionINodeAttackMelee(Blade("event:/SFX/ATTAQUE_CaC_VEXIL/M_AttaqueN_CaC_SpindrelRevenant", &Brasswick::Libraries::VFXLibrary::impactVexilMelee)) {}

} // namespace Cindral::Dungeon::Actions
