/*
 * Plays an animation in two parts by switching one animator boolean on for a set time, then a
 * second one, and ends with a pause. The timing comes from the stored durations and not from the
 * animator's state, so the steps run even without an animator.
 */
#include "tools/AnimViewerEventDouble.h"

#include "entities/Node.h"
#include "platform/animation/Animator.h"
#include "platform/core/Time.h"
#include "platform/routines/Routine.h"
#include "platform/routines/WaitForSeconds.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Tweens.h"

#include <utility>

namespace Cindral::Tools {

AnimViewerEventDouble::AnimViewerEventDouble(std::string showName, std::string nameBegin, float duration,
                                             std::string nameEnd, float durationAfter, float durationEnd)
    : AnimViewerEvent(std::move(showName)),
      nameBegin(std::move(nameBegin)),
      duration(duration),
      nameEnd(std::move(nameEnd)),
      durationAfter(durationAfter),
      durationEnd(durationEnd)
{
}

void AnimViewerEventDouble::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    AnimViewerEvent::LoadFields(fields);
    nameBegin = fields.GetString("nameBegin", nameBegin);
    duration = fields.GetFloat("duration", duration);
    nameEnd = fields.GetString("nameEnd", nameEnd);
    durationAfter = fields.GetFloat("durationAfter", durationAfter);
    durationEnd = fields.GetFloat("durationEnd", durationEnd);
}

std::vector<std::string> AnimViewerEventDouble::GetNames() const
{
    // Either name finds this event, and the whole sequence plays in both cases.
    return {nameBegin, nameEnd};
}

Brasswick::Engine::Routine AnimViewerEventDouble::PlayEvent(Dungeon::Entities::Node* node, Brasswick::Engine::Animator* animator)
{
    // Kept across the waits, as the animator may go away meanwhile. The node is used only before
    // the first wait, so it needs no reference.
    const Brasswick::Engine::ObjectRef<Brasswick::Engine::Animator> live(animator);
    // The speed only says whether the model moves: the move always takes the begin's duration.
    if (moveSpeed > 0.0f && node && node->GetGameObject()) {
        Brasswick::Engine::Transform& transform = node->GetGameObject()->GetTransform();
        // Runs beside the waits below and ends with the first of them. A walk with the default
        // distance goes from z = 0 to z = 2 in 1.75 s at an even pace.
        Brasswick::Engine::Tweens::Move(transform, transform.LocalPosition() + moveDirection, duration, true)
            ->SetEase(Brasswick::Engine::Ease::Linear);
    }
    SetBool(live.Get(), nameBegin, true);
    Brasswick::Engine::WaitForSeconds begin(duration);
    co_yield begin;
    // No wait lies between the two switches, so the animator gets both changes in the same step.
    SetBool(live.Get(), nameBegin, false);
    SetBool(live.Get(), nameEnd, true);
    Brasswick::Engine::WaitForSeconds after(durationAfter);
    co_yield after;
    SetBool(live.Get(), nameEnd, false);
    // Both booleans are off by now. For "Hurt Range" the parts add up to 1.5 + 2 + 1 = 4.5 s.
    Brasswick::Engine::WaitForSeconds end(durationEnd);
    co_yield end;
}

} // namespace Cindral::Tools
