#pragma once

#include <string>

namespace Brasswick::Engine {

class Animator;
class FieldReader;
struct AnimatorStateInfo;

// A hook that a controller file attaches to a state or a sub-state machine, by type name
// (see StateBehaviourRegistry). Each animator gets its own instances, made when its
// controller is set. State hooks get enter, update (every frame the state plays, after its
// time moved) and exit; machine hooks get machine enter and exit. Hooks may set parameters
// and triggers, Play a state or disable the animator; a Play made inside a hook takes effect
// when the animator's step ends.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;

    // The "fields" object given in the controller file; throws ContentError on a bad value.
    virtual void LoadFields(const FieldReader& fields) { (void)fields; }

    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) { (void)animator; (void)state; }
    virtual void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) { (void)animator; (void)state; }
    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& state) { (void)animator; (void)state; }
    virtual void OnStateMachineEnter(Animator& animator, const std::string& machine) { (void)animator; (void)machine; }
    virtual void OnStateMachineExit(Animator& animator, const std::string& machine) { (void)animator; (void)machine; }
};

} // namespace Brasswick::Engine
