/*
 * Describes one weapon and hands it to the shared ranged attack; this class adds no behaviour of
 * its own.
 */
#include "actions/ActionNodeForgewrightAttackRattlebore.h"

#include "actions/ActionINodeAttackShots.h"
#include "framework/Libraries/VFXLibrary.h"
#include "vfx/VFXBrutePistolContainer.h"

namespace Cindral::Dungeon::Actions {

using Brasswick::Libraries::VFXLibrary;

// Keep these designated initialisers in the order in which Weapon declares its members, or the
// code won't compile.
ActionNodeForgewrightAttackRattlebore::ActionNodeForgewrightAttackRattlebore()
    : ActionNodeForgewrightAttackRanged(Weapon{
          .family = Family::SINGLE_SHOT,
          .pointRight = "POINT_VFX_RATTLEBORE_LVL_1_WEAPON_RIGHT",
          .effect = &VFXLibrary::brutePistolAttack,
          .container = ContainerOf<Effects::VFXBrutePistolContainer>(),
          .sound = "event:/SFX/ATTAQUE_VFX_Armes/M_sfx_VFXAttaque_Rattlebore_TIR",
          .soundWait = 0.074f,
      }) {}

} // namespace Cindral::Dungeon::Actions
