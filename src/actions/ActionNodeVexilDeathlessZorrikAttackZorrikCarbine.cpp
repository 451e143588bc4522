#include "actions/ActionNodeVexilDeathlessZorrikAttackZorrikCarbine.h"

#include "actions/ActionINodeAttackShots.h"
#include "framework/Libraries/VFXLibrary.h"
#include "vfx/VFXZorrikCarbineContainer.h"

namespace Cindral::Dungeon::Actions {

void ActionNodeVexilDeathlessZorrikAttackZorrikCarbine::Attack(const TargetInfo& targetInfo, std::optional<glm::vec3> destination, const HitInfoPtr&)
{
    // Without the library the shot plays as one of no length, so the target is still told.
    const auto* effects = Effects();
    SingleShot<Effects::VFXZorrikCarbineContainer>(targetInfo, destination, TRIGGER::Attack_Range, EVENT::VFX_Attack_Range,
                                effects ? effects->zorrikCarbineAttack : std::string(), EVENT::Attack_Hit, 0.0f,
                                EVENT::Attack_Hit_End, POINT, TRIGGER::Attack_Range_End);
}

} // namespace Cindral::Dungeon::Actions
