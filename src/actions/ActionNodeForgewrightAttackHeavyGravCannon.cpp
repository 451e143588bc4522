/*
 * Describes the heavy grav cannon as constants for the ranged base.
 */
#include "actions/ActionNodeForgewrightAttackHeavyGravCannon.h"

#include "actions/ActionINodeAttackShots.h"
#include "framework/Libraries/VFXLibrary.h"
#include "vfx/VFXHeavyGravCannonContainer.h"

namespace Cindral::Dungeon::Actions {

using Brasswick::Libraries::VFXLibrary;

// END_EVENT makes the completion come from GetEndEvent() in place of the default Attack_Hit_End,
// which is what sets this single shot apart from the others.
ActionNodeForgewrightAttackHeavyGravCannon::ActionNodeForgewrightAttackHeavyGravCannon()
    : ActionNodeForgewrightAttackRanged(Weapon{
          .family = Family::SINGLE_SHOT,
          .pointRight = "POINT_VFX_HEAVY_GRAV_CANNON_LVL_1_WEAPON_RIGHT",
          .effect = &VFXLibrary::heavyGravCannonAttack,
          .container = ContainerOf<Effects::VFXHeavyGravCannonContainer>(),
          .completion = Completion::END_EVENT,
      }) {}

} // namespace Cindral::Dungeon::Actions
