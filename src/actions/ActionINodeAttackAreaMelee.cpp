/*
 * Stages one swing shared by several targets. BeginAttack queues the trigger, sound and area
 * effect, then a single wait for the attacker's hit event; the Attack calls that follow add no
 * wait of their own, so their impacts and relays come after that one moment. BeginAttack must
 * therefore be called before Attack. Facing and effect direction both come from the first target,
 * so the body and the effect point the same way.
 */
#include "actions/ActionINodeAttackAreaMelee.h"

#include "blackbox/StepFmodEventPlayOneShotAttached.h"
#include "entities/INodeDestroyable.h"
#include "entities/Node.h"
#include "framework/Libraries/VFXLibrary.h"
#include "grid/IHitInfo.h"
#include "grid/TargetDestroyableInfo.h"
#include "timelines/StepVFXPlay.h"
#include "vfx/VFX.h"

#include <glm/geometric.hpp>

#include <memory>
#include <utility>

namespace Cindral::Dungeon::Actions {

ActionINodeAttackAreaMelee::ActionINodeAttackAreaMelee(Swing swing) : swing(std::move(swing)) {}

// Only the front entry is examined: if it is null the result is empty, even when later targets
// exist. A target without a unit gives its aim point instead.
std::optional<glm::vec3> ActionINodeAttackAreaMelee::FirstTargetCentre() const
{
    const TargetInfos& targets = GetTargets();
    if (!targets || targets->empty() || !targets->front()) return std::nullopt;
    const TargetInfo& first = *targets->front();
    Entities::INodeDestroyable* unit = first.GetTarget();
    return unit ? unit->GetCenterPosition() : first.GetTargetPoint();
}

void ActionINodeAttackAreaMelee::LookAtTargets()
{
    if (const std::optional<glm::vec3> centre = FirstTargetCentre()) AppendLookAt(*centre);
}

void ActionINodeAttackAreaMelee::BeginAttack()
{
    const std::optional<glm::vec3> target = FirstTargetCentre();
    // Leaving here skips the trigger and the wait as well, so nothing stalls on an animation that
    // was not started.
    if (!target || !GetNode()) return;
    const glm::vec3 centre = GetNode()->GetCenterPosition();
    glm::vec3 direction(0.0f);
    // Normalizing a zero vector would divide by zero and spoil the effect's position, so
    // coinciding centres keep a zero direction and the effect appears at the attacker itself.
    if (const glm::vec3 toward = *target - centre; glm::length(toward) > 0.0f) {
        direction = glm::normalize(toward);
    } else {
        Warn("the first target stands at the attacker's centre: the area effect has no direction");
    }
    // One unit from the attacker toward the target. With the attacker at the origin and the target
    // at (3, 0, 4), the length is 5, the direction (0.6, 0, 0.8), and the effect shows at (0.6,
    // 1.1, 0.8) once AREA_HEIGHT is added.
    const glm::vec3 point = centre + direction;
    AppendTrigger(TRIGGER::Attack_Melee);
    if (!swing.sound.empty()) AppendSound(swing.sound);
    // swing.area is a pointer to a string member of the library, resolved by ->* below; it has to
    // be non-null before that.
    if (const auto* effects = Effects(); effects && swing.area) {
        auto area = std::make_shared<Blackbox::Steps::StepVFXPlay<Effects::VFX>>(
            effects->*swing.area, glm::vec3(point.x, point.y + AREA_HEIGHT, point.z), direction);
        if (swing.areaDelay > 0.0f) area->SetDelay(swing.areaDelay);
        AppendStep(area);
    }
    AppendWaitForAttacker(EVENT::Attack_Hit);
}

void ActionINodeAttackAreaMelee::Attack(const TargetInfo& targetInfo, std::optional<glm::vec3> destination,
                                        const HitInfoPtr& hitInfo)
{
    if (hitInfo && hitInfo->HasHit()) {
        if (!swing.targetSound.empty()) {
            Entities::INodeDestroyable* target = targetInfo.GetTarget();
            Entities::Node* node = target ? target->Get() : nullptr;
            AppendStep(std::make_shared<Blackbox::Steps::StepFmodEventPlayOneShotAttached>(
                swing.targetSound, node ? node->GetGameObject() : nullptr));
        }
        if (const auto* effects = Effects()) AppendImpact(effects->impactVelkhor, GetDestination(targetInfo, destination));
        AppendShake(SHAKE);
    }
    // The relays stay outside the hit test so that a missed target, or one without hit info, is
    // still told that the blow landed and ended.
    AppendRelay(targetInfo, EVENT::Attack_Hit);
    AppendRelay(targetInfo, EVENT::Attack_Hit_End);
}

} // namespace Cindral::Dungeon::Actions
