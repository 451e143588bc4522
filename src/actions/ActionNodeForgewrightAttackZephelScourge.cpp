/*
 * Describes a single shot and then changes how the attacker turns towards its targets.
 */
#include "actions/ActionNodeForgewrightAttackZephelScourge.h"

#include "actions/ActionINodeAttackShots.h"
#include "framework/Libraries/VFXLibrary.h"
#include "vfx/VFXZephelScourgeContainer.h"

namespace Cindral::Dungeon::Actions {

using Brasswick::Libraries::VFXLibrary;

// The weapon description goes to the base constructor first.
ActionNodeForgewrightAttackZephelScourge::ActionNodeForgewrightAttackZephelScourge()
    : ActionNodeForgewrightAttackRanged(Weapon{
          .family = Family::SINGLE_SHOT,
          .pointRight = "POINT_VFX_ZEPHEL_SCOURGE_LVL_1_WEAPON_RIGHT",
          .effect = &VFXLibrary::zephelScourgeAttack,
          .container = ContainerOf<Effects::VFXZephelScourgeContainer>(),
      })
{
    // An inherited member can't stand in this class's initialiser list, so it is set here.
    lookAtFirstTarget = true;
}

} // namespace Cindral::Dungeon::Actions
