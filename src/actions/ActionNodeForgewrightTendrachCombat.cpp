/*
 * Builds the manipulator arm's strike with Arm and hands it to the shared melee attack.
 */
#include "actions/ActionNodeForgewrightTendrachCombat.h"

#include "framework/Libraries/VFXLibrary.h"

namespace Cindral::Dungeon::Actions {

// Arm takes the hit sound, then the missed sound, then the impact effect.
ActionNodeForgewrightTendrachCombat::ActionNodeForgewrightTendrachCombat()
    : ActionINodeAttackMelee(Arm("event:/ANIMATIONS_PERSONNAGES/FORGEWRIGHT_1_a_6/M_Anim_FORGEWRIGHT_Tendrach",
                                 "event:/ANIMATIONS_PERSONNAGES/FORGEWRIGHT_1_a_6/M_Anim_FORGEWRIGHT_Tendrach_MISSED",
                                 &Brasswick::Libraries::VFXLibrary::impactLvl1))
{
}

} // namespace Cindral::Dungeon::Actions
