/*
 * Describes the heavy blaster as constants for the ranged base, with separate effects for the
 * barrel and the shots.
 */
#include "actions/ActionNodeForgewrightAttackHeavyGlimmartBlaster.h"

#include "actions/ActionINodeAttackShots.h"
#include "framework/Libraries/VFXLibrary.h"
#include "vfx/VFXHeavyGlimmartBlasterBarrelContainer.h"
#include "vfx/VFXHeavyGlimmartBlasterContainer.h"

namespace Cindral::Dungeon::Actions {

using Brasswick::Libraries::VFXLibrary;

// The barrel pair is launched in BeginAttack and the second pair in each Attack. The 0.361 wait
// delays the barrel flash once, however many shots follow it in the volley.
ActionNodeForgewrightAttackHeavyGlimmartBlaster::ActionNodeForgewrightAttackHeavyGlimmartBlaster()
    : ActionNodeForgewrightAttackRanged(Weapon{
          .family = Family::VOLLEY,
          .pointRight = "POINT_VFX_HEAVY_GLIMMART_BLASTER_LVL_1_WEAPON_RIGHT",
          .effect = &VFXLibrary::heavyGlimmartBlasterBarrelAttack,
          .container = ContainerOf<Effects::VFXHeavyGlimmartBlasterBarrelContainer>(),
          .secondEffect = &VFXLibrary::heavyGlimmartBlasterAttack,
          .secondContainer = ContainerOf<Effects::VFXHeavyGlimmartBlasterContainer>(),
          .sound = "event:/SFX/ATTAQUE_VFX_Armes/M_sfx_VFXAttaque_HEAVYglimmartBLASTER_TIR",
          .soundWait = 0.361f,
      }) {}

} // namespace Cindral::Dungeon::Actions
