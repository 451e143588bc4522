/*
 * Builds the first-grade Othrin axe as a melee attack from its shared sound and an Othrin impact
 * effect.
 */
#include "actions/ActionNodeForgewrightAttackAxeOthrinLvl1.h"

#include "framework/Libraries/VFXLibrary.h"

namespace Cindral::Dungeon::Actions {

ActionNodeForgewrightAttackAxeOthrinLvl1::ActionNodeForgewrightAttackAxeOthrinLvl1()
    : ActionINodeAttackMelee(Blade(SOUND, &Brasswick::Libraries::VFXLibrary::impactOthrinLvl1))
{
}

} // namespace Cindral::Dungeon::Actions
