/*
 * Describes the glare pistol as constants for the ranged base, which does all the playing.
 */
#include "actions/ActionNodeForgewrightAttackGlarePistol.h"

#include "actions/ActionINodeAttackShots.h"
#include "framework/Libraries/VFXLibrary.h"
#include "vfx/VFXGlarePistolContainer.h"

namespace Cindral::Dungeon::Actions {

using Brasswick::Libraries::VFXLibrary;

// Sound, waits and completion keep their defaults: a silent lead-in, no added wait and
// Attack_Hit_End.
ActionNodeForgewrightAttackGlarePistol::ActionNodeForgewrightAttackGlarePistol()
    : ActionNodeForgewrightAttackRanged(Weapon{
          .family = Family::SINGLE_SHOT,
          .pointRight = "POINT_VFX_GLARE_PISTOL_LVL_1_WEAPON_RIGHT",
          .effect = &VFXLibrary::glarePistolAttack,
          .container = ContainerOf<Effects::VFXGlarePistolContainer>(),
      }) {}

} // namespace Cindral::Dungeon::Actions
