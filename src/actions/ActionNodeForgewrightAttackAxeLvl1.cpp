/*
 * Builds the first-grade axe as a melee attack from its shared sound and its own grade's impact
 * effect.
 */
#include "actions/ActionNodeForgewrightAttackAxeLvl1.h"

#include "framework/Libraries/VFXLibrary.h"

namespace Cindral::Dungeon::Actions {

ActionNodeForgewrightAttackAxeLvl1::ActionNodeForgewrightAttackAxeLvl1()
    : ActionINodeAttackMelee(Blade(SOUND, &Brasswick::Libraries::VFXLibrary::impactLvl1))
{
}

} // namespace Cindral::Dungeon::Actions
