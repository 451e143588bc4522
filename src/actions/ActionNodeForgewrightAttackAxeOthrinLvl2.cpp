/*
 * Builds the second-grade Othrin axe on the first Othrin grade's sound constant, so a change of
 * that sound reaches it too; only the impact effect differs.
 */
#include "actions/ActionNodeForgewrightAttackAxeOthrinLvl2.h"

#include "actions/ActionNodeForgewrightAttackAxeOthrinLvl1.h"
#include "framework/Libraries/VFXLibrary.h"

namespace Cindral::Dungeon::Actions {

ActionNodeForgewrightAttackAxeOthrinLvl2::ActionNodeForgewrightAttackAxeOthrinLvl2()
    : ActionINodeAttackMelee(Blade(ActionNodeForgewrightAttackAxeOthrinLvl1::SOUND, &Brasswick::Libraries::VFXLibrary::impactOthrinLvl2))
{
}

} // namespace Cindral::Dungeon::Actions
