/*
 * Sets up a blade attack that differs from the sword-and-shield guard's only in its sound; both
 * share impactSepulchan.
 */
#include "actions/ActionNodeVexilSepulchanSpear.h"

#include "framework/Libraries/VFXLibrary.h"

namespace Cindral::Dungeon::Actions {

ActionNodeVexilSepulchanSpear::ActionNodeVexilSepulchanSpear() : ActionINodeAttackMelee(Blade("event:/SFX/ATTAQUE_CaC_VEXIL/M_AttaqueN_CaC_SepulchanSpear", &Brasswick::Libraries::VFXLibrary::impactSepulchan)) {}

} // namespace Cindral::Dungeon::Actions
