/*
 * Passes the shared melee attack this unit's blade sound, with the impact effect shared by the
 * Revenant and Umbrath.
 */
#include "actions/ActionNodeVexilSpindrelScythidMelee.h"

#include "framework/Libraries/VFXLibrary.h"

namespace Cindral::Dungeon::Actions {

ActionNodeVexilSpindrelScythidMelee::ActionNodeVexilSpindrelScythidMelee() : ActionINodeAttackMelee(Blade("event:/SFX/ATTAQUE_CaC_VEXIL/M_AttaqueN_CaC_Scythid", &Brasswick::Libraries::VFXLibrary::impactVexilMelee)) {}

} // namespace Cindral::Dungeon::Actions
