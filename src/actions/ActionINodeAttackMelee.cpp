#include "actions/ActionINodeAttackMelee.h"

#include "entities/INodeDestroyable.h"
#include "framework/Libraries/VFXLibrary.h"
#include "grid/IHitInfo.h"
#include "grid/TargetDestroyableInfo.h"

#include <utility>

namespace Cindral::Dungeon::Actions {

ActionINodeAttackMelee::ActionINodeAttackMelee(Strike strike) : strike(std::move(strike)) {}

std::string ActionINodeAttackMelee::StrikeSound(bool hit) const
{
    return hit ? strike.hitSound : strike.missSound;
}

void ActionINodeAttackMelee::Attack(const TargetInfo& targetInfo, std::optional<glm::vec3> destination,
                                    const HitInfoPtr& hitInfo)
{
    const bool hit = hitInfo && hitInfo->HasHit();
    BeforeTrigger();
    AppendTrigger(strike.trigger);
    if (const std::string sound = StrikeSound(hit); !sound.empty()) AppendSound(sound);
    AppendWaitForAttacker(EVENT::Attack_Hit);
    if (hit) {
        if (strike.hitImpact) AppendEffect(strike.hitImpact, GetDestination(targetInfo, destination));
        if (strike.hitShake > 0.0f) AppendShake(strike.hitShake);
    }
    if (strike.centreImpact) {
        Entities::INodeDestroyable* target = targetInfo.GetTarget();
        AppendEffect(strike.centreImpact, target ? target->GetCenterPosition() : targetInfo.GetTargetPoint());
    }
    if (strike.centreShake > 0.0f) AppendShake(strike.centreShake);
    AppendRelay(targetInfo, EVENT::Attack_Hit);
    if (!strike.shotSoundsAfter.empty()) AppendShotSounds(strike.shotSoundsAfter);
    if (strike.waitForEnd) AppendWaitForAttacker(EVENT::Attack_Hit_End);
    AppendRelay(targetInfo, EVENT::Attack_Hit_End);
}

void ActionINodeAttackMelee::AppendEffect(EffectField field, glm::vec3 point)
{
    // Without the library the effect is left out (with Effects' warning); the relay still plays.
    if (const auto* effects = Effects()) AppendImpact(effects->*field, point);
}

} // namespace Cindral::Dungeon::Actions
