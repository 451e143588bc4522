/*
 * Describes a sweep weapon by its family and weapon point alone.
 */
#include "actions/ActionNodeForgewrightAttackTalvicFlamer.h"

#include "actions/ActionINodeAttackShots.h"
#include "framework/Libraries/VFXLibrary.h"

namespace Cindral::Dungeon::Actions {

using Brasswick::Libraries::VFXLibrary;

// No effect or container is named, because the flame belongs to the skill.
ActionNodeForgewrightAttackTalvicFlamer::ActionNodeForgewrightAttackTalvicFlamer()
    : ActionNodeForgewrightAttackRanged(Weapon{
          .family = Family::SWEEP,
          .pointRight = "POINT_VFX_TALVIC_FLAMER_LVL_1_WEAPON_RIGHT",
      }) {}

} // namespace Cindral::Dungeon::Actions
