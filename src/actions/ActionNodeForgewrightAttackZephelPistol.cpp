/*
 * Describes the Zephel pistol's single shot for the shared ranged attack, naming no sound and no
 * wait.
 */
#include "actions/ActionNodeForgewrightAttackZephelPistol.h"

#include "actions/ActionINodeAttackShots.h"
#include "framework/Libraries/VFXLibrary.h"
#include "vfx/VFXZephelPistolContainer.h"

namespace Cindral::Dungeon::Actions {

using Brasswick::Libraries::VFXLibrary;

// Just loadedRight is set; loadedLeft keeps Weapon's default, unlike the Scathril ray, which sets
// both.
ActionNodeForgewrightAttackZephelPistol::ActionNodeForgewrightAttackZephelPistol()
    : ActionNodeForgewrightAttackRanged(Weapon{
          .family = Family::SINGLE_SHOT,
          .pointRight = "POINT_VFX_ZEPHEL_PISTOL_LVL_1_WEAPON_RIGHT",
          .loadedRight = true,
          .effect = &VFXLibrary::zephelPistolAttack,
          .container = ContainerOf<Effects::VFXZephelPistolContainer>(),
      }) {}

} // namespace Cindral::Dungeon::Actions
