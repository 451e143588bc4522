#pragma once

#include "platform/animation/StateMachineBehaviour.h"

#include <string>

namespace Cindral::Scene {

// Reports the end of the first loop of its state, once per entry: it raises the node event
// "eventToTrigger" on the unit, leaves the animator enabled unless "disableAnimator" is set,
// and with "hide" switches the animator's object off 1.2 s later (nothing when it is gone by
// then).
class StateMachineAnimationEnd : public Brasswick::Engine::StateMachineBehaviour {
public:
    static constexpr float HIDE_DELAY = 1.2f;

    std::string eventToTrigger;
    bool disableAnimator = false;
    bool hide = false;
    bool eventTrigger = false;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
    void OnStateEnter(Brasswick::Engine::Animator& animator, const Brasswick::Engine::AnimatorStateInfo& state) override;
    void OnStateUpdate(Brasswick::Engine::Animator& animator, const Brasswick::Engine::AnimatorStateInfo& state) override;
};

} // namespace Cindral::Scene
