/*
 * Builds the second-grade axe on the first grade's sound constant, so changing that sound changes
 * it here too; only the impact effect differs.
 */
#include "actions/ActionNodeForgewrightAttackAxeLvl2.h"

#include "actions/ActionNodeForgewrightAttackAxeLvl1.h"
#include "framework/Libraries/VFXLibrary.h"

namespace Cindral::Dungeon::Actions {

ActionNodeForgewrightAttackAxeLvl2::ActionNodeForgewrightAttackAxeLvl2()
    : ActionINodeAttackMelee(Blade(ActionNodeForgewrightAttackAxeLvl1::SOUND, &Brasswick::Libraries::VFXLibrary::impactLvl2))
{
}

} // namespace Cindral::Dungeon::Actions
