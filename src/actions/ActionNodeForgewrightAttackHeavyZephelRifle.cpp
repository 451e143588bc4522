/*
 * Describes the heavy Zephel rifle as constants for the ranged base.
 */
#include "actions/ActionNodeForgewrightAttackHeavyZephelRifle.h"

#include "actions/ActionINodeAttackShots.h"
#include "framework/Libraries/VFXLibrary.h"
#include "vfx/VFXHeavyZephelRifleContainer.h"

namespace Cindral::Dungeon::Actions {

using Brasswick::Libraries::VFXLibrary;

// Both loaded flags are set because each hand is asked separately; setting one alone would leave
// the other hand on the ordinary animation.
ActionNodeForgewrightAttackHeavyZephelRifle::ActionNodeForgewrightAttackHeavyZephelRifle()
    : ActionNodeForgewrightAttackRanged(Weapon{
          .family = Family::SINGLE_SHOT,
          .pointRight = "POINT_VFX_HEAVY_ZEPHEL_RIFLE_LVL_1_WEAPON_RIGHT",
          .loadedLeft = true,
          .loadedRight = true,
          .effect = &VFXLibrary::heavyZephelRifleAttack,
          .container = ContainerOf<Effects::VFXHeavyZephelRifleContainer>(),
      }) {}

} // namespace Cindral::Dungeon::Actions
