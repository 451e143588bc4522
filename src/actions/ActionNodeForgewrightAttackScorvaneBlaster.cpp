/*
 * Describes a silent-by-description single shot: no sound is named here, just the effect, its
 * container and a 0.8 wait.
 */
#include "actions/ActionNodeForgewrightAttackScorvaneBlaster.h"

#include "actions/ActionINodeAttackShots.h"
#include "framework/Libraries/VFXLibrary.h"
#include "vfx/VFXScorvaneBlasterContainer.h"

namespace Cindral::Dungeon::Actions {

using Brasswick::Libraries::VFXLibrary;

// The wait follows the effect, so raising it delays the end trigger, not the shot.
ActionNodeForgewrightAttackScorvaneBlaster::ActionNodeForgewrightAttackScorvaneBlaster()
    : ActionNodeForgewrightAttackRanged(Weapon{
          .family = Family::SINGLE_SHOT,
          .pointRight = "POINT_VFX_SCORVANE_BLASTER_LVL_1_WEAPON_RIGHT",
          .effect = &VFXLibrary::scorvaneBlasterAttack,
          .container = ContainerOf<Effects::VFXScorvaneBlasterContainer>(),
          .wait = 0.8f,
      }) {}

} // namespace Cindral::Dungeon::Actions
