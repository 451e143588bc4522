#include "actions/ActionNodeForgewrightAttackAxeOthrinLvl3.h"

#include "framework/Libraries/VFXLibrary.h"

namespace Cindral::Dungeon::Actions {

namespace {

ActionINodeAttackMelee::Strike Values()
{
    ActionINodeAttackMelee::Strike strike;
    strike.hitSound = "event:/SFX/Weapons/Axe/Kyrathi/M_SFX_Weapon_Axe_Kyrathi_Attack";
    strike.hitImpact = &Brasswick::Libraries::VFXLibrary::impactOthrinLvl3;
    strike.hitShake = 0.3f;
    return strike;
}

} // namespace

ActionNodeForgewrightAttackAxeOthrinLvl3::ActionNodeForgewrightAttackAxeOthrinLvl3() : ActionINodeAttackMelee(Values()) {}

} // namespace Cindral::Dungeon::Actions
