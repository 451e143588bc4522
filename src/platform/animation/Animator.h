#pragma once

#include "platform/animation/AnimatorParameterType.h"
#include "platform/animation/StateMachineBehaviour.h"
#include "platform/scene/Component.h"

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Brasswick::Engine {

class AnimationSystem;
class AnimatorController;
class StateMachineBehaviour;
struct AnimatorStateInfo;

// Plays an AnimatorController's layer-0 state machine as logic (nothing is skinned): the
// current state's clip time, transitions, clip events and state hooks. Scene field:
// "controller" (a name under content/animations/) and "speed". Each animator has its own
// parameters and hook instances.
//
// One step per frame, run by the AnimationSystem after the tweens (see Application):
//   1. on the first step, enter the entry state (machine enters, then state enter);
//   2. take the first transition whose conditions hold (any-state ones first, then the current
//      state's, in file order; an exit time needs the state's normalised time at or past it);
//      its triggers are used up; exit hooks (state, then machines left), enter hooks (machines
//      entered, then state);
//   3. move the clip by delta x animator speed x state speed, firing the clip events crossed,
//      in time order, once per crossing, also several loops in one long step (at most 64);
//   4. state update hooks.
// A disabled animator, or one of speed 0, does nothing. An unknown parameter in a set or
// trigger call is ignored with one warning per name.
class Animator : public Component {
public:
    struct ParameterInfo {
        std::string name;
        AnimatorParameterType type;
    };

    Animator();
    ~Animator() override;

    void LoadFields(const FieldReader& fields) override;

    // By content name; a missing or broken file logs an error naming it and leaves the empty
    // controller. False then.
    bool SetController(std::string_view name);
    // Replaces the controller: fresh parameters at their defaults, fresh hooks, and the entry
    // state on the next step (no exit hooks run for the old one). Null means the empty
    // controller. From inside a hook it happens when the current step ends.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController& Controller() const { return *controller; }

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    bool HasParameter(std::string_view name) const;
    std::vector<ParameterInfo> Parameters() const;
    // Same-named parameters of the same type take the other animator's values.
    void CopyParametersFrom(const Animator& other);

    // Goes to the state now (exit and enter hooks run), at the given normalised time. From
    // inside a hook it happens when the current step ends. False for an unknown state.
    bool Play(std::string_view state, float normalizedTime = 0.0f);
    // Empty before the first step or with the empty controller.
    const std::string& CurrentStateName() const;
    bool IsInState(std::string_view state) const;
    float NormalizedTime() const;

    // Every hook instance of this animator, the states' ones then the machines', in file order.
    std::vector<StateMachineBehaviour*> Behaviours() const;
    // The first of them of type T; null when there is none.
    template <class T>
    T* GetBehaviour() const
    {
        for (StateMachineBehaviour* hook : Behaviours()) {
            if (T* typed = dynamic_cast<T*>(hook)) return typed;
        }
        return nullptr;
    }

    float Speed() const { return speed; }
    void SetSpeed(float value);

    // One step; the AnimationSystem calls it every frame.
    void Step(float deltaTime);

protected:
    void Awake() override;

private:
    struct Value {
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };
    int Parameter(std::string_view name, AnimatorParameterType type, bool warn) const;
    bool ConditionsHold(int transition) const;
    void Enter(int state, float normalizedTime);
    void ChangeState(int state, float normalizedTime);
    AnimatorStateInfo Info() const;
    void AdvanceClip(float seconds);
    void FireEvent(int event);
    template <class Call>
    void EachHook(const std::vector<std::unique_ptr<StateMachineBehaviour>>& hooks, Call call);

    std::shared_ptr<const AnimatorController> controller;
    std::vector<Value> values;
    std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> stateHooks;
    std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> machineHooks;
    mutable std::set<std::string, std::less<>> warned;
    std::shared_ptr<const AnimatorController> pendingController;
    AnimationSystem* system = nullptr;
    std::string pendingPlay;
    float pendingTime = 0.0f;
    double stateTime = 0.0;  // clip seconds in the current state
    float speed = 1.0f;
    int current = -1;
    bool stepping = false;
    bool hasPendingPlay = false;
    bool hasPendingController = false;
    bool freshEntry = false;
};

} // namespace Brasswick::Engine
