/*
 * Describes the vipristle as constants for the ranged base, which plays the shot from them.
 */
#include "actions/ActionNodeForgewrightAttackGlimmartVipristle.h"

#include "actions/ActionINodeAttackShots.h"
#include "framework/Libraries/VFXLibrary.h"
#include "vfx/VFXGlimmartVipristleContainer.h"

namespace Cindral::Dungeon::Actions {

using Brasswick::Libraries::VFXLibrary;

// The 0.224 wait applies only because a sound is named; without one the base skips both and the
// effect follows directly.
ActionNodeForgewrightAttackGlimmartVipristle::ActionNodeForgewrightAttackGlimmartVipristle()
    : ActionNodeForgewrightAttackRanged(Weapon{
          .family = Family::SINGLE_SHOT,
          .pointRight = "POINT_VFX_GLIMMART_VIPRISTLE_LVL_1_WEAPON_RIGHT",
          .effect = &VFXLibrary::glimmartVipristleAttack,
          .container = ContainerOf<Effects::VFXGlimmartVipristleContainer>(),
          .sound = "event:/SFX/ATTAQUE_VFX_Armes/M_sfx_VFXAttaque_GlimmartVIPRISTLE_TIR",
          .soundWait = 0.224f,
      }) {}

} // namespace Cindral::Dungeon::Actions
