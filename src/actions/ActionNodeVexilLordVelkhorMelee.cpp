/*
 * Fills a swing with a sound and an area effect, and builds the area melee base from it.
 */
#include "actions/ActionNodeVexilLordVelkhorMelee.h"

#include "framework/Libraries/VFXLibrary.h"

namespace Cindral::Dungeon::Actions {

namespace {

ActionINodeAttackAreaMelee::Swing Values()
{
    // The delay and the target sound keep the swing's defaults.
    ActionINodeAttackAreaMelee::Swing swing;
    swing.sound = "event:/SFX/ATTAQUE_CaC_VEXIL/M_AttaqueN_CaC_LordVELKHOR";
    swing.area = &Brasswick::Libraries::VFXLibrary::velkhorAreaEffectMelee;
    return swing;
}

} // namespace

ActionNodeVexilLordVelkhorMelee::ActionNodeVexilLordVelkhorMelee() : ActionINodeAttackAreaMelee(Values()) {}

} // namespace Cindral::Dungeon::Actions
