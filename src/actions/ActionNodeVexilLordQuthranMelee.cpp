/*
 * Sets up the shared melee base as a blade, pairing this lord's own sound with the common Vexil
 * impact.
 */
#include "actions/ActionNodeVexilLordQuthranMelee.h"

#include "framework/Libraries/VFXLibrary.h"

namespace Cindral::Dungeon::Actions {

ActionNodeVexilLordQuthranMelee::ActionNodeVexilLordQuthranMelee() : ActionINodeAttackMelee(Blade("event:/SFX/ATTAQUE_CaC_VEXIL/M_AttaqueN_CaC_LordQuthran", &Brasswick::Libraries::VFXLibrary::impactVexilMelee)) {}

} // namespace Cindral::Dungeon::Actions
