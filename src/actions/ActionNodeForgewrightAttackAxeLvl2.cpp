#include "actions/ActionNodeForgewrightAttackAxeLvl2.h"

#include "framework/Libraries/VFXLibrary.h"

namespace Cindral::Dungeon::Actions {

namespace {

ActionINodeAttackMelee::Strike Values()
{
    ActionINodeAttackMelee::Strike strike;
    strike.hitSound = "event:/SFX/Weapons/Axe/Forgewright/M_SFX_Weapon_Axe_Forgewright_Attack";
    strike.hitImpact = &Brasswick::Libraries::VFXLibrary::impactLvl2;
    strike.hitShake = 0.3f;
    return strike;
}

} // namespace

ActionNodeForgewrightAttackAxeLvl2::ActionNodeForgewrightAttackAxeLvl2() : ActionINodeAttackMelee(Values()) {}

} // namespace Cindral::Dungeon::Actions
