/*
 * Fills in a melee strike and passes it to the shared melee attack.
 */
#include "actions/ActionNodeHalvanniVanguardAttackParalize.h"

#include "framework/Libraries/VFXLibrary.h"

namespace Cindral::Dungeon::Actions {

namespace {

// A free function can build the strike before the base class exists; fields not set keep Strike's
// defaults.
ActionINodeAttackMelee::Strike Values()
{
    ActionINodeAttackMelee::Strike strike;
    strike.hitImpact = &Brasswick::Libraries::VFXLibrary::electricDamage;
    strike.shotSoundsAfter = "event:/SFX/ATTAQUE_VFX_Armes/M_sfx_VFXAttaque_SHOCKgoad_PARALISE_TIR";
    return strike;
}

} // namespace

ActionNodeHalvanniVanguardAttackParalize::ActionNodeHalvanniVanguardAttackParalize() : ActionINodeAttackMelee(Values()) {}

} // namespace Cindral::Dungeon::Actions
