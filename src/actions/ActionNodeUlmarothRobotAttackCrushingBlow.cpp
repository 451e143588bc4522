/*
 * Fills a strike with two impacts and a shake, and the shared melee base is built from it.
 */
#include "actions/ActionNodeUlmarothRobotAttackCrushingBlow.h"

#include "framework/Libraries/VFXLibrary.h"

namespace Cindral::Dungeon::Actions {

namespace {

ActionINodeAttackMelee::Strike Values()
{
    ActionINodeAttackMelee::Strike strike;
    // Points at the library's field, not its value, so no library is read here.
    strike.hitImpact = &Brasswick::Libraries::VFXLibrary::impactLvl1;
    strike.centreImpact = &Brasswick::Libraries::VFXLibrary::impactUlmaroth;
    strike.centreShake = 0.6f;
    return strike;
}

} // namespace

ActionNodeUlmarothRobotAttackCrushingBlow::ActionNodeUlmarothRobotAttackCrushingBlow() : ActionINodeAttackMelee(Values()) {}

} // namespace Cindral::Dungeon::Actions
