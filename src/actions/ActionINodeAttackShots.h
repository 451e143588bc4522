/*
 * Builds projectile steps and queues them, alone or framed by the attacker's animation.
 * MakeProjectile creates the step, SingleShotInstant gives it its two points and queues it, and
 * SingleShot and SingleShotWithPause put the triggers, the wait for the attacker's event and any
 * pause around that. T passes unchanged down this chain to the projectile step; no parameter
 * mentions it, so callers must name it explicitly.
 */
#pragma once

// The generic shots of the attack actions, for the weapon classes' own sources only: the
// projectile step is heavy to include.

#include "actions/ActionINodeAttack.h"
#include "entities/INodeDestroyable.h"
#include "grid/TargetDestroyableInfo.h"
#include "timelines/StepINodeAnimatorPauseForSeconds.h"
#include "timelines/StepVFXProjectileContainerPlay.h"

#include <memory>
#include <optional>
#include <string>

namespace Cindral::Dungeon::Actions {

namespace AttackShots {
// Passes a missing event on as a missing name, so the projectile step can tell "no event" from an
// event whose name is empty.
inline std::optional<std::string> NameOf(std::optional<Entities::NodeConfig::EVENT> event)
{
    if (!event) return std::nullopt;
    return Entities::NodeConfig::ToString(*event);
}
} // namespace AttackShots

// The return type is deduced from the body, so this definition must be in view wherever the
// function is used; the declaration alone is not enough.
template <class T>
auto ActionINodeAttack::MakeProjectile(const std::string& projectileTemplate, Entities::INode* source,
                                       std::optional<EVENT> eventDestinationReach, std::optional<EVENT> eventComplete)
{
    return std::make_shared<Blackbox::Steps::StepVFXProjectileContainerPlay<T>>(
        projectileTemplate, source, source, AttackShots::NameOf(eventDestinationReach),
        AttackShots::NameOf(eventComplete));
}

template <class T>
void ActionINodeAttack::SingleShotInstant(const TargetInfo& targetInfo, std::optional<glm::vec3> destination,
                                          const std::string& projectileTemplate,
                                          std::optional<EVENT> eventDestinationReach,
                                          std::optional<EVENT> eventComplete, const std::string& vfxStartPoint)
{
    auto shot = MakeProjectile<T>(projectileTemplate, targetInfo.GetTarget(), eventDestinationReach, eventComplete);
    // The points are set before the step is queued, and GetDestination is asked now, while the
    // queue is being built, not when the projectile plays.
    shot->SetPosition(ModelPoint(vfxStartPoint), GetDestination(targetInfo, destination));
    AppendStep(shot);
}

template <class T>
void ActionINodeAttack::SingleShot(const TargetInfo& targetInfo, std::optional<glm::vec3> destination,
                                   TRIGGER animTriggerStart, EVENT eventVFX, const std::string& projectileTemplate,
                                   std::optional<EVENT> eventDestinationReach, float wait,
                                   std::optional<EVENT> eventComplete, const std::string& vfxStartPoint,
                                   TRIGGER animTriggerEnd, const BeforeVfx& beforeVfx)
{
    AppendTrigger(animTriggerStart);
    AppendWaitForAttacker(eventVFX);
    // Called while the queue is built, so steps it appends land between the attacker's event and
    // the projectile.
    if (beforeVfx) beforeVfx();
    SingleShotInstant<T>(targetInfo, destination, projectileTemplate, eventDestinationReach, eventComplete,
                         vfxStartPoint);
    // A wait of zero or less adds no step, and the end trigger then follows the projectile step
    // directly.
    if (wait > 0.0f) AppendWait(wait);
    AppendTrigger(animTriggerEnd);
}

// The same sequence as SingleShot with one animator pause added. With playFXBefore true the order
// is event, beforeVfx, projectile, pause; with false it is event, pause, beforeVfx, projectile.
// One of the two pause calls runs, not both, and the optional wait comes after either order.
template <class T>
void ActionINodeAttack::SingleShotWithPause(bool playFXBefore, const TargetInfo& targetInfo,
                                            std::optional<glm::vec3> destination, TRIGGER animTriggerStart,
                                            EVENT eventVFX, const std::string& projectileTemplate, float pauseTime,
                                            float wait, std::optional<EVENT> eventDestinationReach,
                                            std::optional<EVENT> eventComplete, const std::string& vfxStartPoint,
                                            TRIGGER animTriggerEnd, const BeforeVfx& beforeVfx)
{
    const auto pause = [&] {
        AppendStep(std::make_shared<Timelines::StepINodeAnimatorPauseForSeconds>(GetNode(), pauseTime));
    };
    AppendTrigger(animTriggerStart);
    AppendWaitForAttacker(eventVFX);
    if (!playFXBefore) pause();
    if (beforeVfx) beforeVfx();
    SingleShotInstant<T>(targetInfo, destination, projectileTemplate, eventDestinationReach, eventComplete,
                         vfxStartPoint);
    if (playFXBefore) pause();
    if (wait > 0.0f) AppendWait(wait);
    AppendTrigger(animTriggerEnd);
}

} // namespace Cindral::Dungeon::Actions
