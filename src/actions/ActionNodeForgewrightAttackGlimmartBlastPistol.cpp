/*
 * Describes the blast pistol as constants for the ranged base, which plays the shot from them.
 */
#include "actions/ActionNodeForgewrightAttackGlimmartBlastPistol.h"

#include "actions/ActionINodeAttackShots.h"
#include "framework/Libraries/VFXLibrary.h"
#include "vfx/VFXGlimmartBlastPistolContainer.h"

namespace Cindral::Dungeon::Actions {

using Brasswick::Libraries::VFXLibrary;

// The sound goes through the shot's callback, so the 0.15 wait falls between sound and effect,
// once for each target fired at.
ActionNodeForgewrightAttackGlimmartBlastPistol::ActionNodeForgewrightAttackGlimmartBlastPistol()
    : ActionNodeForgewrightAttackRanged(Weapon{
          .family = Family::SINGLE_SHOT,
          .pointRight = "POINT_VFX_GLIMMART_BLAST_PISTOL_LVL_1_WEAPON_RIGHT",
          .effect = &VFXLibrary::glimmartBlastPistolAttack,
          .container = ContainerOf<Effects::VFXGlimmartBlastPistolContainer>(),
          .sound = "event:/SFX/ATTAQUE_VFX_Armes/M_sfx_VFXAttaque_GlimmartBLASTpistol_TIR",
          .soundWait = 0.15f,
      }) {}

} // namespace Cindral::Dungeon::Actions
