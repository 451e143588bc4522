#include "actions/ActionNodeForgewrightAttackAxeOthrinLvl2.h"

#include "framework/Libraries/VFXLibrary.h"

namespace Cindral::Dungeon::Actions {

namespace {

ActionINodeAttackMelee::Strike Values()
{
    ActionINodeAttackMelee::Strike strike;
    strike.hitSound = "event:/SFX/Weapons/Axe/Kyrathi/M_SFX_Weapon_Axe_Kyrathi_Attack";
    strike.hitImpact = &Brasswick::Libraries::VFXLibrary::impactOthrinLvl2;
    strike.hitShake = 0.3f;
    return strike;
}

} // namespace

ActionNodeForgewrightAttackAxeOthrinLvl2::ActionNodeForgewrightAttackAxeOthrinLvl2() : ActionINodeAttackMelee(Values()) {}

} // namespace Cindral::Dungeon::Actions
