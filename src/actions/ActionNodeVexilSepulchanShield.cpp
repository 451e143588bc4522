/*
 * Sets up a blade attack with its own sound and impactSepulchan, so this constructor reads no
 * effect from the library.
 */
#include "actions/ActionNodeVexilSepulchanShield.h"

#include "framework/Libraries/VFXLibrary.h"

namespace Cindral::Dungeon::Actions {

ActionNodeVexilSepulchanShield::ActionNodeVexilSepulchanShield() : ActionINodeAttackMelee(Blade("event:/SFX/ATTAQUE_CaC_VEXIL/M_AttaqueN_CaC_SepulchanSwordShield", &Brasswick::Libraries::VFXLibrary::impactSepulchan)) {}

} // namespace Cindral::Dungeon::Actions
