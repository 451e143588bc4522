/*
 * Builds the third-grade axe, which takes its sound from the first grade and so differs from the
 * lower two only in its impact effect.
 */
#include "actions/ActionNodeForgewrightAttackAxeLvl3.h"

#include "actions/ActionNodeForgewrightAttackAxeLvl1.h"
#include "framework/Libraries/VFXLibrary.h"

namespace Cindral::Dungeon::Actions {

ActionNodeForgewrightAttackAxeLvl3::ActionNodeForgewrightAttackAxeLvl3()
    : ActionINodeAttackMelee(Blade(ActionNodeForgewrightAttackAxeLvl1::SOUND, &Brasswick::Libraries::VFXLibrary::impactLvl3))
{
}

} // namespace Cindral::Dungeon::Actions
