#pragma once

#include "framework/Delegates/Event.h"
#include "platform/animation/StateMachineBehaviour.h"

#include <string>

namespace Cindral::Scene {

// The hook on the animation states whose end the unit's steps wait for. Entering the state
// raises an animation event on the unit (and plays a sound); leaving it raises another, then
// tells every waiting step which controller left. Fields: "eventToTriggerOnEnter",
// "eventToTriggerOnExit", "sfxToTriggerOnEnter" (texts) and "sfxSpatialized" (bool).
class StateMachineEvent : public Brasswick::Engine::StateMachineBehaviour {
public:
    // One notification for every unit: listeners keep only their own controllers. Raised
    // over a copy of its subscribers, so a listener may leave while it runs.
    static inline Brasswick::Delegates::Event<Brasswick::Engine::Animator*> OnEnd;

    std::string eventToTriggerOnEnter;
    std::string eventToTriggerOnExit;
    std::string sfxToTriggerOnEnter;
    // Off: the sound follows the shared listener object instead of the unit.
    bool sfxSpatialized = true;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void OnStateEnter(Brasswick::Engine::Animator& animator, const Brasswick::Engine::AnimatorStateInfo& state) override;
    void OnStateExit(Brasswick::Engine::Animator& animator, const Brasswick::Engine::AnimatorStateInfo& state) override;

    // The named animation event on the first unit node at or above the animator's object;
    // nothing for an empty name or without a node.
    static void RaiseNodeEvent(Brasswick::Engine::Animator& animator, const std::string& eventName);
};

} // namespace Cindral::Scene
