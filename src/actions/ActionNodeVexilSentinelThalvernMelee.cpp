/*
 * Sets up a blade attack with its own sound and the same impactVexilMelee field that the
 * mote-caster sentinel uses.
 */
#include "actions/ActionNodeVexilSentinelThalvernMelee.h"

#include "framework/Libraries/VFXLibrary.h"

namespace Cindral::Dungeon::Actions {

ActionNodeVexilSentinelThalvernMelee::ActionNodeVexilSentinelThalvernMelee() : ActionINodeAttackMelee(Blade("event:/SFX/ATTAQUE_CaC_VEXIL/M_AttaqueN_CaC_SentinelThalvern", &Brasswick::Libraries::VFXLibrary::impactVexilMelee)) {}

} // namespace Cindral::Dungeon::Actions
