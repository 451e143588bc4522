/*
 * Sets up the shared melee base as a blade with a lord's sound, but the Sepulchan impact, not the
 * Vexil one.
 */
#include "actions/ActionNodeVexilLordAttackStaffOfEmbers.h"

#include "framework/Libraries/VFXLibrary.h"

namespace Cindral::Dungeon::Actions {

ActionNodeVexilLordAttackStaffOfEmbers::ActionNodeVexilLordAttackStaffOfEmbers() : ActionINodeAttackMelee(Blade("event:/SFX/ATTAQUE_CaC_VEXIL/M_AttaqueN_CaC_Vexil_Lord", &Brasswick::Libraries::VFXLibrary::impactSepulchan)) {}

} // namespace Cindral::Dungeon::Actions
