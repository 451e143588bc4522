#include "actions/ActionNodeForgewrightTendrachCombat.h"

#include "framework/Libraries/VFXLibrary.h"

namespace Cindral::Dungeon::Actions {

namespace {

ActionINodeAttackMelee::Strike Values()
{
    ActionINodeAttackMelee::Strike strike;
    strike.trigger = ActionINodeAttackMelee::TRIGGER::Attack_Tendrach;
    strike.hitSound = "event:/ANIMATIONS_PERSONNAGES/FORGEWRIGHT_1_a_6/M_Anim_FORGEWRIGHT_Tendrach";
    strike.missSound = "event:/ANIMATIONS_PERSONNAGES/FORGEWRIGHT_1_a_6/M_Anim_FORGEWRIGHT_Tendrach_MISSED";
    strike.hitImpact = &Brasswick::Libraries::VFXLibrary::impactLvl1;
    return strike;
}

} // namespace

ActionNodeForgewrightTendrachCombat::ActionNodeForgewrightTendrachCombat() : ActionINodeAttackMelee(Values()) {}

} // namespace Cindral::Dungeon::Actions
