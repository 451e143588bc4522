/*
 * Describes a single-shot weapon that differs from its siblings in how it sounds and how it
 * finishes.
 */
#include "actions/ActionNodeForgewrightAttackTorsionCannon.h"

#include "actions/ActionINodeAttackShots.h"
#include "framework/Libraries/VFXLibrary.h"
#include "vfx/VFXTorsionCannonContainer.h"

namespace Cindral::Dungeon::Actions {

using Brasswick::Libraries::VFXLibrary;

// With Completion::NONE this attack relies on the area skill to end the hit; soundPair is switched
// off so one sound plays.
ActionNodeForgewrightAttackTorsionCannon::ActionNodeForgewrightAttackTorsionCannon()
    : ActionNodeForgewrightAttackRanged(Weapon{
          .family = Family::SINGLE_SHOT,
          .pointRight = "POINT_VFX_TORSION_CANNON_LVL_1_WEAPON_RIGHT",
          .effect = &VFXLibrary::torsionCannonAttack,
          .container = ContainerOf<Effects::VFXTorsionCannonContainer>(),
          .sound = "event:/SFX/ATTAQUE_VFX_Armes/M_sfx_VFXAttaque_TORSIONcanon_TIR",
          .soundPair = false,
          .completion = Completion::NONE,
      }) {}

} // namespace Cindral::Dungeon::Actions
