/*
 * Describes the Pyrelance as constants for the ranged base, with separate beam and hit effects.
 */
#include "actions/ActionNodeForgewrightAttackPyrelance.h"

#include "actions/ActionINodeAttackShots.h"
#include "framework/Libraries/VFXLibrary.h"
#include "vfx/VFXPyrelanceContainer.h"
#include "vfx/VFXPyrelanceHitContainer.h"

namespace Cindral::Dungeon::Actions {

using Brasswick::Libraries::VFXLibrary;

// No sound is named, so the beam follows the attack event directly; the 1.0 wait still holds back
// the end trigger.
ActionNodeForgewrightAttackPyrelance::ActionNodeForgewrightAttackPyrelance()
    : ActionNodeForgewrightAttackRanged(Weapon{
          .family = Family::BEAM,
          .pointRight = "POINT_VFX_PYRELANCE_LVL_1_WEAPON_RIGHT",
          .effect = &VFXLibrary::pyrelanceAttack,
          .container = ContainerOf<Effects::VFXPyrelanceContainer>(),
          .secondEffect = &VFXLibrary::pyrelanceHit,
          .secondContainer = ContainerOf<Effects::VFXPyrelanceHitContainer>(),
          .wait = 1.0f,
      }) {}

} // namespace Cindral::Dungeon::Actions
