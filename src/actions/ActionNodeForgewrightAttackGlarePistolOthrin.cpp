/*
 * Describes the Othrin glare pistol as constants for the ranged base.
 */
#include "actions/ActionNodeForgewrightAttackGlarePistolOthrin.h"

#include "actions/ActionINodeAttackShots.h"
#include "framework/Libraries/VFXLibrary.h"
#include "vfx/VFXGlarePistolContainer.h"

namespace Cindral::Dungeon::Actions {

using Brasswick::Libraries::VFXLibrary;

// The container class is the plain glare pistol's, so changes to it affect both; only the model
// point and the effect differ.
ActionNodeForgewrightAttackGlarePistolOthrin::ActionNodeForgewrightAttackGlarePistolOthrin()
    : ActionNodeForgewrightAttackRanged(Weapon{
          .family = Family::SINGLE_SHOT,
          .pointRight = "POINT_VFX_GLARE_PISTOL_OTHRIN_LVL1_WEAPON_RIGHT",
          .effect = &VFXLibrary::glarePistolOthrinAttack,
          .container = ContainerOf<Effects::VFXGlarePistolContainer>(),
      }) {}

} // namespace Cindral::Dungeon::Actions
