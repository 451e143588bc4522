/*
 * Turns entry into and exit from an animation state into node events, with an optional one-shot
 * sound on entry. Both hooks send their event through RaiseNodeEvent, which
 * StateMachineAnimationEnd also uses. OnEnd is shared by all instances, so the animator passed
 * along is what identifies the source.
 */
#include "scene/StateMachineEvent.h"

#include "entities/Node.h"
#include "framework/sound/FmodExtensions.h"
#include "platform/animation/Animator.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "tasks/mission/SoundLibrary.h"

namespace Cindral::Scene {

using Brasswick::Engine::Animator;

void StateMachineEvent::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    eventToTriggerOnEnter = fields.GetString("eventToTriggerOnEnter", eventToTriggerOnEnter);
    eventToTriggerOnExit = fields.GetString("eventToTriggerOnExit", eventToTriggerOnExit);
    sfxToTriggerOnEnter = fields.GetString("sfxToTriggerOnEnter", sfxToTriggerOnEnter);
    sfxSpatialized = fields.GetBool("sfxSpatialized", sfxSpatialized);
}

void StateMachineEvent::OnStateEnter(Animator& animator, const Brasswick::Engine::AnimatorStateInfo&)
{
    RaiseNodeEvent(animator, eventToTriggerOnEnter);
    if (sfxToTriggerOnEnter.empty()) return;
    // The sound needs an object to follow: the animator's own, or the shared one held by
    // SoundLibrary.
    Brasswick::Engine::GameObject* target =
        sfxSpatialized ? animator.GetGameObject() : Brasswick::Sound::SoundLibrary::attached.Get();
    FmodExtensions::SafePlayOneShotAttached(target, sfxToTriggerOnEnter);
}

void StateMachineEvent::OnStateExit(Animator& animator, const Brasswick::Engine::AnimatorStateInfo&)
{
    // The node gets its exit event before OnEnd runs, so listeners see what the node's handling
    // has already changed.
    RaiseNodeEvent(animator, eventToTriggerOnExit);
    OnEnd.Invoke(&animator);
}

void StateMachineEvent::RaiseNodeEvent(Animator& animator, const std::string& eventName)
{
    if (eventName.empty()) return;
    Brasswick::Engine::GameObject* object = animator.GetGameObject();
    auto* node = object ? object->GetComponentInParent<Dungeon::Entities::Node>(true) : nullptr;
    if (node) node->TriggerEvent(eventName);
}

} // namespace Cindral::Scene
