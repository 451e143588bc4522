/*
 * Describes the combustor as constants for the ranged base, which plays the whole shot from them.
 */
#include "actions/ActionNodeForgewrightAttackBrazimorCombustor.h"

#include "actions/ActionINodeAttackShots.h"
#include "framework/Libraries/VFXLibrary.h"
#include "vfx/VFXBrazimorCombustorContainer.h"

namespace Cindral::Dungeon::Actions {

using Brasswick::Libraries::VFXLibrary;

// With no sound named, no callback runs before the effect, and the default completion raises
// Attack_Hit_End.
ActionNodeForgewrightAttackBrazimorCombustor::ActionNodeForgewrightAttackBrazimorCombustor()
    : ActionNodeForgewrightAttackRanged(Weapon{
          .family = Family::SINGLE_SHOT,
          .pointRight = "POINT_VFX_BRAZIMOR_COMBUSTOR_LVL_1_WEAPON_RIGHT",
          .effect = &VFXLibrary::brazimorCombustorAttack,
          .container = ContainerOf<Effects::VFXBrazimorCombustorContainer>(),
      }) {}

} // namespace Cindral::Dungeon::Actions
