#include "actions/ActionNodeBrulgothAttackTorsionCannon.h"

#include "actions/ActionINodeAttackShots.h"
#include "framework/Libraries/VFXLibrary.h"
#include "vfx/VFXTorsionCannonContainer.h"

namespace Cindral::Dungeon::Actions {

void ActionNodeBrulgothAttackTorsionCannon::Attack(const TargetInfo& targetInfo, std::optional<glm::vec3> destination,
                                                   const HitInfoPtr&)
{
    // Without the library the shot plays as one of no length, so the target is still told.
    const auto* effects = Effects();
    SingleShot<Effects::VFXTorsionCannonContainer>(
        targetInfo, destination, TRIGGER::Attack_Range, EVENT::VFX_Attack_Range,
        effects ? effects->torsionCannonAttackBrulgoth : std::string(), EVENT::Attack_Hit, 0.0f, std::nullopt, POINT,
        TRIGGER::Attack_Range_End);
}

} // namespace Cindral::Dungeon::Actions
