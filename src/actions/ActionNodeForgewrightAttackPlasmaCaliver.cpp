/*
 * Describes the plasma caliver as constants for the ranged base, with one effect for the beam and
 * another for its hits.
 */
#include "actions/ActionNodeForgewrightAttackPlasmaCaliver.h"

#include "actions/ActionINodeAttackShots.h"
#include "framework/Libraries/VFXLibrary.h"
#include "vfx/VFXPlasmaCaliverContainer.h"
#include "vfx/VFXPlasmaCaliverHitContainer.h"

namespace Cindral::Dungeon::Actions {

using Brasswick::Libraries::VFXLibrary;

// Two waits act at different ends: 0.228 between the sound and the beam, then 1.0 after the hits
// and before the end trigger.
ActionNodeForgewrightAttackPlasmaCaliver::ActionNodeForgewrightAttackPlasmaCaliver()
    : ActionNodeForgewrightAttackRanged(Weapon{
          .family = Family::BEAM,
          .pointRight = "POINT_VFX_PLASMA_CALIVER_LVL_1_WEAPON_RIGHT",
          .effect = &VFXLibrary::plasmaCaliverAttack,
          .container = ContainerOf<Effects::VFXPlasmaCaliverContainer>(),
          .secondEffect = &VFXLibrary::plasmaCaliverHit,
          .secondContainer = ContainerOf<Effects::VFXPlasmaCaliverHitContainer>(),
          .sound = "event:/SFX/ATTAQUE_VFX_Armes/M_sfx_VFXAttaque_PLASMAcaliver_TIR",
          .soundWait = 0.228f,
          .wait = 1.0f,
      }) {}

} // namespace Cindral::Dungeon::Actions
