/*
 * Describes the plasma culverin as constants for the ranged base, with one effect for the beam and
 * another for its hits.
 */
#include "actions/ActionNodeForgewrightAttackPlasmaCulverin.h"

#include "actions/ActionINodeAttackShots.h"
#include "framework/Libraries/VFXLibrary.h"
#include "vfx/VFXPlasmaCulverinContainer.h"
#include "vfx/VFXPlasmaCulverinHitContainer.h"

namespace Cindral::Dungeon::Actions {

using Brasswick::Libraries::VFXLibrary;

// The beam starts 0.53 after its sound, and the end trigger waits 1.0 after the hits. Hits burst
// at the target, as hitFromCentre stays false.
ActionNodeForgewrightAttackPlasmaCulverin::ActionNodeForgewrightAttackPlasmaCulverin()
    : ActionNodeForgewrightAttackRanged(Weapon{
          .family = Family::BEAM,
          .pointRight = "POINT_VFX_PLASMA_CULVERIN_LVL_1_WEAPON_RIGHT",
          .effect = &VFXLibrary::plasmaCulverinAttack,
          .container = ContainerOf<Effects::VFXPlasmaCulverinContainer>(),
          .secondEffect = &VFXLibrary::plasmaCulverinHit,
          .secondContainer = ContainerOf<Effects::VFXPlasmaCulverinHitContainer>(),
          .sound = "event:/SFX/ATTAQUE_VFX_Armes/M_sfx_VFXAttaque_PLASMAculeverin_TIR",
          .soundWait = 0.53f,
          .wait = 1.0f,
      }) {}

} // namespace Cindral::Dungeon::Actions
