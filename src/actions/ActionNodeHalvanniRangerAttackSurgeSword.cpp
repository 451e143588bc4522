#include "actions/ActionNodeHalvanniRangerAttackSurgeSword.h"

#include "framework/Libraries/VFXLibrary.h"

namespace Cindral::Dungeon::Actions {

namespace {

ActionINodeAttackMelee::Strike Values()
{
    ActionINodeAttackMelee::Strike strike;
    strike.hitImpact = &Brasswick::Libraries::VFXLibrary::surgeSwordAttack;
    strike.hitShake = 0.3f;
    return strike;
}

} // namespace

ActionNodeHalvanniRangerAttackSurgeSword::ActionNodeHalvanniRangerAttackSurgeSword() : ActionINodeAttackMelee(Values()) {}

} // namespace Cindral::Dungeon::Actions
