/*
 * Builds the Othrin arm's strike with Arm, as the plain arm does, but with other sounds and
 * impact.
 */
#include "actions/ActionNodeForgewrightTendrachOthrin.h"

#include "framework/Libraries/VFXLibrary.h"

namespace Cindral::Dungeon::Actions {

// The missed sound is the second argument; swapping the two would still compile.
ActionNodeForgewrightTendrachOthrin::ActionNodeForgewrightTendrachOthrin()
    : ActionINodeAttackMelee(Arm("event:/SFX/ATTAQUE_VFX_Armes/ATTAQUE_VFX_DLC/M_sfx_AttaqueVFX_TendrachKYRATHI",
                                 "event:/SFX/ATTAQUE_VFX_Armes/ATTAQUE_VFX_DLC/M_sfx_AttaqueVFX_TendrachKYRATHI_MISSED",
                                 &Brasswick::Libraries::VFXLibrary::impactTendrachOthrin))
{
}

} // namespace Cindral::Dungeon::Actions
