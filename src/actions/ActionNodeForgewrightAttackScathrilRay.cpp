/*
 * Sets up a beam weapon with two effects, the ray and the explosion of its hits, and leaves the
 * playing to the shared ranged attack.
 */
#include "actions/ActionNodeForgewrightAttackScathrilRay.h"

#include "actions/ActionINodeAttackShots.h"
#include "framework/Libraries/VFXLibrary.h"
#include "vfx/VFXScathrilRayContainer.h"
#include "vfx/VFXScathrilRayHitContainer.h"

namespace Cindral::Dungeon::Actions {

using Brasswick::Libraries::VFXLibrary;

// Each effect goes with its own container type, so change effect and container, or secondEffect
// and secondContainer, together.
ActionNodeForgewrightAttackScathrilRay::ActionNodeForgewrightAttackScathrilRay()
    : ActionNodeForgewrightAttackRanged(Weapon{
          .family = Family::BEAM,
          .pointRight = "POINT_VFX_SCATHRIL_RAY_LVL_1_WEAPON_RIGHT",
          .loadedLeft = true,
          .loadedRight = true,
          .effect = &VFXLibrary::scathrilRayAttack,
          .container = ContainerOf<Effects::VFXScathrilRayContainer>(),
          .secondEffect = &VFXLibrary::scathrilRayHitExplosion,
          .secondContainer = ContainerOf<Effects::VFXScathrilRayHitContainer>(),
          .wait = 2.0f,
          .hitFromCentre = true,
      }) {}

} // namespace Cindral::Dungeon::Actions
