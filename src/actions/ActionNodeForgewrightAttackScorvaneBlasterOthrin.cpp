/*
 * Describes the Othrin blaster for the shared ranged attack, with its own weapon point and its own
 * effect.
 */
#include "actions/ActionNodeForgewrightAttackScorvaneBlasterOthrin.h"

#include "actions/ActionINodeAttackShots.h"
#include "framework/Libraries/VFXLibrary.h"
#include "vfx/VFXScorvaneBlasterContainer.h"

namespace Cindral::Dungeon::Actions {

using Brasswick::Libraries::VFXLibrary;

// The container type is the plain Scorvane blaster's, so a change to that container affects both
// weapons.
ActionNodeForgewrightAttackScorvaneBlasterOthrin::ActionNodeForgewrightAttackScorvaneBlasterOthrin()
    : ActionNodeForgewrightAttackRanged(Weapon{
          .family = Family::SINGLE_SHOT,
          .pointRight = "POINT_VFX_SCORVANE_BLASTER_OTHRIN_LVL1_WEAPON_RIGHT",
          .effect = &VFXLibrary::scorvaneBlasterOthrinAttack,
          .container = ContainerOf<Effects::VFXScorvaneBlasterContainer>(),
          .wait = 0.8f,
      }) {}

} // namespace Cindral::Dungeon::Actions
