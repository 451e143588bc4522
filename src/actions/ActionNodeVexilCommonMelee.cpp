/*
 * Sets up the shared melee base with an empty sound and the common Vexil impact.
 */
#include "actions/ActionNodeVexilCommonMelee.h"

#include "framework/Libraries/VFXLibrary.h"

namespace Cindral::Dungeon::Actions {

ActionNodeVexilCommonMelee::ActionNodeVexilCommonMelee() : ActionINodeAttackMelee(Blade({}, &Brasswick::Libraries::VFXLibrary::impactVexilMelee)) {}

} // namespace Cindral::Dungeon::Actions
