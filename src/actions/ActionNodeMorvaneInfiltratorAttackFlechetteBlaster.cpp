#include "actions/ActionNodeMorvaneInfiltratorAttackFlechetteBlaster.h"

#include "actions/ActionINodeAttackShots.h"
#include "framework/Libraries/VFXLibrary.h"
#include "vfx/VFXFlechetteBlasterContainer.h"

namespace Cindral::Dungeon::Actions {

void ActionNodeMorvaneInfiltratorAttackFlechetteBlaster::Attack(const TargetInfo& targetInfo, std::optional<glm::vec3> destination,
                                                                const HitInfoPtr&)
{
    // Without the library the shot plays as one of no length, so the target is still told.
    const auto* effects = Effects();
    SingleShotWithPause<Effects::VFXFlechetteBlasterContainer>(
        false, targetInfo, destination, TRIGGER::Attack_Range, EVENT::VFX_Attack_Range,
        effects ? effects->flechetteBlasterAttack : std::string(), 0.2f, 0.0f, EVENT::Attack_Hit,
        EVENT::Attack_Hit_End, POINT, TRIGGER::Attack_Range_End);
}

} // namespace Cindral::Dungeon::Actions
