/*
 * Fills in a melee strike with an impact, a shake and late sounds, then narrows whom the attacker
 * faces.
 */
#include "actions/ActionNodeHalvanniVanguardAttackShockGoad.h"

#include "framework/Libraries/VFXLibrary.h"

namespace Cindral::Dungeon::Actions {

namespace {

ActionINodeAttackMelee::Strike Values()
{
    ActionINodeAttackMelee::Strike strike;
    strike.hitImpact = &Brasswick::Libraries::VFXLibrary::shockGoadAttack;
    strike.hitShake = 0.3f;
    strike.shotSoundsAfter = "event:/SFX/ATTAQUE_VFX_Armes/M_sfx_VFXAttaque_SHOCKgoad_TIR";
    // The other strikes built field by field leave this at its default.
    strike.waitForEnd = false;
    return strike;
}

} // namespace

ActionNodeHalvanniVanguardAttackShockGoad::ActionNodeHalvanniVanguardAttackShockGoad()
    : ActionINodeAttackMelee(Values())
{
    // Set after the base is built, as it isn't part of Strike.
    lookAtFirstTarget = true;
}

} // namespace Cindral::Dungeon::Actions
