#include "actions/ActionNodeHalvanniVanguardAttackRapidFire.h"

#include "actions/ActionINodeAttackShots.h"
#include "framework/Libraries/VFXLibrary.h"
#include "vfx/VFXIsotrelCarbineContainer.h"

namespace Cindral::Dungeon::Actions {

void ActionNodeHalvanniVanguardAttackRapidFire::Attack(const TargetInfo& targetInfo, std::optional<glm::vec3> destination,
                                                       const HitInfoPtr&)
{
    // Without the library the shot plays as one of no length, so the target is still told.
    const auto* effects = Effects();
    SingleShotWithPause<Effects::VFXIsotrelCarbineContainer>(
        true, targetInfo, destination, TRIGGER::Attack_Range, EVENT::VFX_Attack_Range,
        effects ? effects->isotrelCarbineAttack : std::string(), 1.0f, 2.0f, EVENT::Attack_Hit, EVENT::Attack_Hit_End,
        POINT, TRIGGER::Attack_Range_End);
}

} // namespace Cindral::Dungeon::Actions
