/*
 * Builds the third-grade Othrin axe, which takes its sound from the first Othrin grade and so
 * differs from the lower two only in its impact effect.
 */
#include "actions/ActionNodeForgewrightAttackAxeOthrinLvl3.h"

#include "actions/ActionNodeForgewrightAttackAxeOthrinLvl1.h"
#include "framework/Libraries/VFXLibrary.h"

namespace Cindral::Dungeon::Actions {

ActionNodeForgewrightAttackAxeOthrinLvl3::ActionNodeForgewrightAttackAxeOthrinLvl3()
    : ActionINodeAttackMelee(Blade(ActionNodeForgewrightAttackAxeOthrinLvl1::SOUND, &Brasswick::Libraries::VFXLibrary::impactOthrinLvl3))
{
}

} // namespace Cindral::Dungeon::Actions
