/*
 * Fills in a melee strike with two sounds and an impact and passes it to the shared melee attack.
 */
#include "actions/ActionNodeKyrathiDrudgeAttackArmVice.h"

#include "framework/Libraries/VFXLibrary.h"

namespace Cindral::Dungeon::Actions {

namespace {

// The strike is returned by value and hitShake is left alone, so Strike's default decides the
// shake.
ActionINodeAttackMelee::Strike Values()
{
    ActionINodeAttackMelee::Strike strike;
    strike.hitSound = "event:/ANIMATIONS_PERSONNAGES/DRUDGE_KYRATHI/M_Anim_DRUDGE_KYRATHI_Attack_Melee";
    strike.missSound = "event:/ANIMATIONS_PERSONNAGES/DRUDGE_KYRATHI/M_Anim_DRUDGE_KYRATHI_Attack_Melee_MISSED";
    strike.hitImpact = &Brasswick::Libraries::VFXLibrary::impactLvl1;
    return strike;
}

} // namespace

ActionNodeKyrathiDrudgeAttackArmVice::ActionNodeKyrathiDrudgeAttackArmVice() : ActionINodeAttackMelee(Values()) {}

} // namespace Cindral::Dungeon::Actions
