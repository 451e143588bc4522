/*
 * Sets up a blade attack with its own sound; the impact is passed as the address of a library
 * field, not its value.
 */
#include "actions/ActionNodeVexilSentinelMoteCasterMelee.h"

#include "framework/Libraries/VFXLibrary.h"

namespace Cindral::Dungeon::Actions {

ActionNodeVexilSentinelMoteCasterMelee::ActionNodeVexilSentinelMoteCasterMelee() : ActionINodeAttackMelee(Blade("event:/SFX/ATTAQUE_CaC_VEXIL/M_AttaqueN_CaC_SentinelMoteCaster", &Brasswick::Libraries::VFXLibrary::impactVexilMelee)) {}

} // namespace Cindral::Dungeon::Actions
