/*
 * Builds a strike with Blade, naming the surge sword effect, and leaves the first argument
 * value-initialised.
 */
#include "actions/ActionNodeHalvanniRangerAttackSurgeSword.h"

#include "framework/Libraries/VFXLibrary.h"

namespace Cindral::Dungeon::Actions {

ActionNodeHalvanniRangerAttackSurgeSword::ActionNodeHalvanniRangerAttackSurgeSword()
    : ActionINodeAttackMelee(Blade({}, &Brasswick::Libraries::VFXLibrary::surgeSwordAttack))
{
}

} // namespace Cindral::Dungeon::Actions
