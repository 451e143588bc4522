/*
 * Fills a swing with an area effect, its delay and a sound for the targets, and builds the area
 * melee base from it.
 */
#include "actions/ActionNodeVexilLordMorkhalMelee.h"

#include "framework/Libraries/VFXLibrary.h"

namespace Cindral::Dungeon::Actions {

namespace {

ActionINodeAttackAreaMelee::Swing Values()
{
    // The swing's own sound keeps its default.
    ActionINodeAttackAreaMelee::Swing swing;
    swing.area = &Brasswick::Libraries::VFXLibrary::morkhalAreaEffectMelee;
    swing.areaDelay = 0.1f;
    swing.targetSound = "event:/SFX/ATTAQUE_VFX_Armes/M_sfx_VFXAttaque_IMPACT_Electric";
    return swing;
}

} // namespace

ActionNodeVexilLordMorkhalMelee::ActionNodeVexilLordMorkhalMelee() : ActionINodeAttackAreaMelee(Values()) {}

} // namespace Cindral::Dungeon::Actions
