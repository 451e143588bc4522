/*
 * Sets up the shared melee base as a blade with its own sound and the common Vexil impact.
 */
#include "actions/ActionNodeVexilHelmrikMelee.h"

#include "framework/Libraries/VFXLibrary.h"

namespace Cindral::Dungeon::Actions {

ActionNodeVexilHelmrikMelee::ActionNodeVexilHelmrikMelee() : ActionINodeAttackMelee(Blade("event:/SFX/ATTAQUE_CaC_VEXIL/M_AttaqueN_CaC_Helmrik", &Brasswick::Libraries::VFXLibrary::impactVexilMelee)) {}

} // namespace Cindral::Dungeon::Actions
