/*
 * Fills a Strike with two sounds and a wait of 0.2 and hands it to the melee base, which runs the
 * attack; the other fields keep their defaults.
 */
#include "actions/ActionNodeMitesAttackFeederMandibles.h"

namespace Cindral::Dungeon::Actions {

namespace {

ActionINodeAttackMelee::Strike Values()
{
    ActionINodeAttackMelee::Strike strike;
    strike.leadHitSound = "event:/SFX/Character/Mite/M_SFX_Attack_Mites";
    strike.leadMissSound = "event:/SFX/Character/Mite/M_SFX_Attack_DODGE_Mites";
    strike.leadWait = 0.2f;
    return strike;
}

} // namespace

ActionNodeMitesAttackFeederMandibles::ActionNodeMitesAttackFeederMandibles() : ActionINodeAttackMelee(Values()) {}

} // namespace Cindral::Dungeon::Actions
