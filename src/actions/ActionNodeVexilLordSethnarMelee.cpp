/*
 * Sets up the shared melee base as a blade, pairing this lord's own sound with the common Vexil
 * impact.
 */
#include "actions/ActionNodeVexilLordSethnarMelee.h"

#include "framework/Libraries/VFXLibrary.h"

namespace Cindral::Dungeon::Actions {

ActionNodeVexilLordSethnarMelee::ActionNodeVexilLordSethnarMelee() : ActionINodeAttackMelee(Blade("event:/SFX/ATTAQUE_CaC_VEXIL/M_AttaqueN_CaC_LordSethnar", &Brasswick::Libraries::VFXLibrary::impactVexilMelee)) {}

} // namespace Cindral::Dungeon::Actions
