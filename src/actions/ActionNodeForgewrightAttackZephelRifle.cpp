/*
 * Describes the Zephel rifle's single shot for the shared ranged attack, which does the playing.
 */
#include "actions/ActionNodeForgewrightAttackZephelRifle.h"

#include "actions/ActionINodeAttackShots.h"
#include "framework/Libraries/VFXLibrary.h"
#include "vfx/VFXZephelRifleContainer.h"

namespace Cindral::Dungeon::Actions {

using Brasswick::Libraries::VFXLibrary;

// Differs from the pistol's description in weapon point, effect and container; the loaded flag is
// the same.
ActionNodeForgewrightAttackZephelRifle::ActionNodeForgewrightAttackZephelRifle()
    : ActionNodeForgewrightAttackRanged(Weapon{
          .family = Family::SINGLE_SHOT,
          .pointRight = "POINT_VFX_ZEPHEL_RIFLE_LVL_1_WEAPON_RIGHT",
          .loadedRight = true,
          .effect = &VFXLibrary::zephelRifleAttack,
          .container = ContainerOf<Effects::VFXZephelRifleContainer>(),
      }) {}

} // namespace Cindral::Dungeon::Actions
