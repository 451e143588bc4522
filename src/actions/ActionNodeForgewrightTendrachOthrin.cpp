#include "actions/ActionNodeForgewrightTendrachOthrin.h"

#include "framework/Libraries/VFXLibrary.h"

namespace Cindral::Dungeon::Actions {

namespace {

ActionINodeAttackMelee::Strike Values()
{
    ActionINodeAttackMelee::Strike strike;
    strike.trigger = ActionINodeAttackMelee::TRIGGER::Attack_Tendrach;
    strike.hitSound = "event:/SFX/ATTAQUE_VFX_Armes/ATTAQUE_VFX_DLC/M_sfx_AttaqueVFX_TendrachKYRATHI";
    strike.missSound = "event:/SFX/ATTAQUE_VFX_Armes/ATTAQUE_VFX_DLC/M_sfx_AttaqueVFX_TendrachKYRATHI_MISSED";
    strike.hitImpact = &Brasswick::Libraries::VFXLibrary::impactTendrachOthrin;
    return strike;
}

} // namespace

ActionNodeForgewrightTendrachOthrin::ActionNodeForgewrightTendrachOthrin() : ActionINodeAttackMelee(Values()) {}

} // namespace Cindral::Dungeon::Actions
