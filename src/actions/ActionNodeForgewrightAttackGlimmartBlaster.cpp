/*
 * Describes the blaster as constants for the ranged base, with one effect for the barrel and
 * another for the shots.
 */
#include "actions/ActionNodeForgewrightAttackGlimmartBlaster.h"

#include "actions/ActionINodeAttackShots.h"
#include "framework/Libraries/VFXLibrary.h"
#include "vfx/VFXGlimmartBlasterBarrelContainer.h"
#include "vfx/VFXGlimmartBlasterContainer.h"

namespace Cindral::Dungeon::Actions {

using Brasswick::Libraries::VFXLibrary;

// The first effect and container are the barrel's and the second the shot's; swapping them would
// flash once per target. The sound and its 0.1 wait come once, before the barrel.
ActionNodeForgewrightAttackGlimmartBlaster::ActionNodeForgewrightAttackGlimmartBlaster()
    : ActionNodeForgewrightAttackRanged(Weapon{
          .family = Family::VOLLEY,
          .pointRight = "POINT_VFX_GLIMMART_BLASTER_LVL_1_WEAPON_RIGHT",
          .effect = &VFXLibrary::glimmartBlasterBarrelAttack,
          .container = ContainerOf<Effects::VFXGlimmartBlasterBarrelContainer>(),
          .secondEffect = &VFXLibrary::glimmartBlasterAttack,
          .secondContainer = ContainerOf<Effects::VFXGlimmartBlasterContainer>(),
          .sound = "event:/SFX/ATTAQUE_VFX_Armes/M_sfx_VFXAttaque_GlimmartBLASTER_TIR",
          .soundWait = 0.1f,
      }) {}

} // namespace Cindral::Dungeon::Actions
