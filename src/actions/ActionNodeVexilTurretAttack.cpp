/*
 * Queues the turn, then one instant shot whose muzzle comes from a virtual call, so the cross
 * turrets reuse this attack by overriding the point alone.
 */
#include "actions/ActionNodeVexilTurretAttack.h"

#include "actions/ActionINodeAttackShots.h"
#include "framework/Libraries/VFXLibrary.h"
#include "vfx/VFXNerrowShredderContainer.h"

namespace Cindral::Dungeon::Actions {

void ActionNodeVexilTurretAttack::Attack(const TargetInfo& targetInfo, std::optional<glm::vec3> destination,
                                         const HitInfoPtr&)
{
    AppendLookAt(targetInfo.GetTargetPoint(), TURN_SPEED);
    // Without an effects library the shot is still queued, with an empty effect name.
    const auto* effects = Effects();
    SingleShotInstant<Effects::VFXNerrowShredderContainer>(targetInfo, destination,
                                                           effects ? effects->nerrowShredderAttack : std::string(),
                                                           EVENT::Attack_Hit, EVENT::Attack_Hit_End, Muzzle());
}

} // namespace Cindral::Dungeon::Actions
