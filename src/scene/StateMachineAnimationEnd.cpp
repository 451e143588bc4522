/*
 * Watches the normalized time of the state on its updates and runs the end actions at the first
 * one that finds 1.0 or more. The eventTrigger latch then blocks later updates until OnStateEnter
 * clears it. The event itself goes through StateMachineEvent, so both hooks find the node in the
 * same way.
 */
#include "scene/StateMachineAnimationEnd.h"

#include "framework/Utils/TimeManager.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorStateInfo.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "scene/StateMachineEvent.h"

namespace Cindral::Scene {

void StateMachineAnimationEnd::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    eventToTrigger = fields.GetString("eventToTrigger", eventToTrigger);
    disableAnimator = fields.GetBool("disableAnimator", disableAnimator);
    hide = fields.GetBool("hide", hide);
}

void StateMachineAnimationEnd::OnStateEnter(Brasswick::Engine::Animator&, const Brasswick::Engine::AnimatorStateInfo&)
{
    eventTrigger = false;
}

void StateMachineAnimationEnd::OnStateUpdate(Brasswick::Engine::Animator& animator,
                                             const Brasswick::Engine::AnimatorStateInfo& state)
{
    if (eventTrigger || state.normalizedTime < 1.0f) return;
    // Latched before the event is raised, so the end actions cannot start twice in one entry.
    eventTrigger = true;
    StateMachineEvent::RaiseNodeEvent(animator, eventToTrigger);
    animator.SetEnabled(!disableAnimator);
    if (!hide) return;
    // The delayed callback captures an ObjectRef, not a raw pointer, because the object may be
    // destroyed during the wait.
    const Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> object(animator.GetGameObject());
    Brasswick::Utils::TimeManager::Delay(HIDE_DELAY, [object] {
        if (Brasswick::Engine::GameObject* live = object.Get()) live->SetActive(false);
    });
}

} // namespace Cindral::Scene
