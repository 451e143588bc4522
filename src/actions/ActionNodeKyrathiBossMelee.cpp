/*
 * Describes an area swing by its sound and area effect and passes it to the shared area melee
 * attack.
 */
#include "actions/ActionNodeKyrathiBossMelee.h"

#include "framework/Libraries/VFXLibrary.h"

namespace Cindral::Dungeon::Actions {

namespace {

// Fields not set here keep Swing's defaults.
ActionINodeAttackAreaMelee::Swing Values()
{
    ActionINodeAttackAreaMelee::Swing swing;
    swing.sound = "event:/SFX/Weapons/Axe/Kyrathi/M_SFX_Weapon_Axe_Kyrathi_Attack";
    swing.area = &Brasswick::Libraries::VFXLibrary::ulvadonAreaEffectMelee;
    return swing;
}

} // namespace

ActionNodeKyrathiBossMelee::ActionNodeKyrathiBossMelee() : ActionINodeAttackAreaMelee(Values()) {}

} // namespace Cindral::Dungeon::Actions
