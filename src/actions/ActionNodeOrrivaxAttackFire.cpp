#include "actions/ActionNodeOrrivaxAttackFire.h"

#include "actions/ActionINodeAttackShots.h"
#include "framework/Libraries/VFXLibrary.h"
#include "vfx/VFXFireballContainer.h"

namespace Cindral::Dungeon::Actions {

void ActionNodeOrrivaxAttackFire::Attack(const TargetInfo& targetInfo, std::optional<glm::vec3> destination,
                                         const HitInfoPtr&)
{
    // Without the library the shot plays as one of no length, so the target is still told.
    const auto* effects = Effects();
    SingleShot<Effects::VFXFireballContainer>(targetInfo, destination, TRIGGER::Attack_Range, EVENT::VFX_Attack_Range,
                                              effects ? effects->fireballAttack : std::string(), EVENT::Attack_Hit,
                                              0.0f, GetEndEvent(), GetPoint(), TRIGGER::Attack_Range_End);
}

} // namespace Cindral::Dungeon::Actions
