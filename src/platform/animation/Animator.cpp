/*
 * Runs a state machine over a shared controller that it only reads; the parameter values, current
 * state, its time and the hook objects belong to the animator. A Step enters the first state or
 * takes at most one transition, advances the clip, fires the events it crossed and calls the
 * update hooks. Hooks and event receivers may call back: while stepping is set, Play and
 * SetController only store their request, and the end of Step carries it out.
 */
#include "platform/animation/Animator.h"

#include "platform/animation/AnimationEventReceiver.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/AnimatorStateInfo.h"
#include "platform/animation/StateMachineBehaviour.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace Brasswick::Engine {

namespace {

// Bounds the event scan when one step spans very many loops of a short clip.
constexpr int kMaxLoopsPerStep = 64;

const std::string& NoName()
{
    static const std::string empty;
    return empty;
}

std::shared_ptr<const AnimatorController> EmptyController()
{
    static const auto empty = std::make_shared<const AnimatorController>();
    return empty;
}

} // namespace

// The controller pointer is never null, so the other methods read its lists unchecked.
Animator::Animator() : controller(EmptyController()) {}

Animator::~Animator()
{
    if (system) {
        system->Remove(this);
    }
}

void Animator::Awake()
{
    if (Application* app = Application::Current()) {
        system = &app->Animation();
        system->Add(this);
    }
}

void Animator::LoadFields(const FieldReader& fields)
{
    SetSpeed(fields.GetFloat("speed", speed));
    const std::string name = fields.GetString("controller", "");
    if (!name.empty()) {
        SetController(name);
    }
}

// Returns false when the controller has neither states nor parameters, as after a failed load; it
// is installed all the same.
bool Animator::SetController(std::string_view name)
{
    Application* app = Application::Current();
    if (!app) {
        Log::Error("Animator: no application to load controller '" + std::string(name) + "' from");
        SetController(std::shared_ptr<const AnimatorController>());
        return false;
    }
    auto loaded = app->Animation().LoadController(name);
    const bool ok = !loaded->States().empty() || !loaded->Parameters().empty();
    SetController(std::move(loaded));
    return ok;
}

// Installs the controller, or the empty one for null. The values run parallel to Parameters,
// stateHooks to States and machineHooks to Machines, so one index serves both sides. The state
// being left gets no exit hook.
void Animator::SetController(std::shared_ptr<const AnimatorController> replacement)
{
    if (!replacement) {
        replacement = EmptyController();
    }
    // During a step, callers up the stack still hold references into the present controller and
    // its hooks. A second request replaces the first.
    if (stepping) {
        pendingController = std::move(replacement);
        hasPendingController = true;
        return;
    }
    controller = std::move(replacement);
    values.assign(controller->Parameters().size(), Value{});
    for (std::size_t i = 0; i < values.size(); ++i) {
        const auto& p = controller->Parameters()[i];
        values[i] = {p.defaultFloat, p.defaultInt, p.defaultBool};
    }
    stateHooks.clear();
    machineHooks.clear();
    for (const auto& state : controller->States()) {
        auto& hooks = stateHooks.emplace_back();
        for (const auto& make : state.hooks) {
            hooks.push_back(make());
        }
    }
    for (const auto& machine : controller->Machines()) {
        auto& hooks = machineHooks.emplace_back();
        for (const auto& make : machine.hooks) {
            hooks.push_back(make());
        }
    }
    // With no current state, the next Step goes to the entry state.
    current = -1;
    stateTime = 0.0;
    hasPendingPlay = false;
}

// Gives the index of a parameter, or -1. A wrong type counts as missing: SetBool on a trigger is
// ignored although both use the field b. A name is logged only once per animator, even across
// controller changes.
int Animator::Parameter(std::string_view name, AnimatorParameterType type, bool warn) const
{
    const int index = controller->FindParameter(name);
    if (index >= 0 && controller->Parameters()[index].type == type) {
        return index;
    }
    if (warn && !warned.contains(name)) {
        warned.emplace(name);
        Log::Warning("Animator on '" + (GetGameObject() ? GetGameObject()->Name() : std::string()) + "': "
                     + (index < 0 ? "no parameter '" : "wrong type for parameter '") + std::string(name)
                     + "'; ignored");
    }
    return -1;
}

void Animator::SetTrigger(std::string_view name)
{
    if (const int i = Parameter(name, AnimatorParameterType::Trigger, true); i >= 0) values[i].b = true;
}

void Animator::ResetTrigger(std::string_view name)
{
    if (const int i = Parameter(name, AnimatorParameterType::Trigger, true); i >= 0) values[i].b = false;
}

void Animator::SetFloat(std::string_view name, float value)
{
    if (const int i = Parameter(name, AnimatorParameterType::Float, true); i >= 0) values[i].f = value;
}

float Animator::GetFloat(std::string_view name) const
{
    const int i = Parameter(name, AnimatorParameterType::Float, true);
    return i >= 0 ? values[i].f : 0.0f;
}

void Animator::SetInteger(std::string_view name, int value)
{
    if (const int i = Parameter(name, AnimatorParameterType::Int, true); i >= 0) values[i].i = value;
}

int Animator::GetInteger(std::string_view name) const
{
    const int i = Parameter(name, AnimatorParameterType::Int, true);
    return i >= 0 ? values[i].i : 0;
}

void Animator::SetBool(std::string_view name, bool value)
{
    if (const int i = Parameter(name, AnimatorParameterType::Bool, true); i >= 0) values[i].b = value;
}

bool Animator::GetBool(std::string_view name) const
{
    const int i = Parameter(name, AnimatorParameterType::Bool, true);
    return i >= 0 && values[i].b;
}

bool Animator::HasParameter(std::string_view name) const
{
    return controller->FindParameter(name) >= 0;
}

std::vector<Animator::ParameterInfo> Animator::Parameters() const
{
    std::vector<ParameterInfo> list;
    for (const auto& p : controller->Parameters()) {
        list.push_back({p.name, p.type});
    }
    return list;
}

// Parameters without a match in name and type keep their value. Triggers that are set get copied
// too.
void Animator::CopyParametersFrom(const Animator& other)
{
    const auto& theirs = other.controller->Parameters();
    for (std::size_t j = 0; j < theirs.size(); ++j) {
        const int i = controller->FindParameter(theirs[j].name);
        if (i >= 0 && controller->Parameters()[i].type == theirs[j].type) {
            values[i] = other.values[j];
        }
    }
}

// A negative speed plays backwards; NaN or infinity becomes 0, at which Step does nothing.
void Animator::SetSpeed(float value)
{
    speed = std::isfinite(value) ? value : 0.0f;
}

// The time is a fraction of the state's duration; a negative or non-finite one counts as 0. The
// name is checked at once, but within a step the change waits for its end, and the last request
// wins.
bool Animator::Play(std::string_view state, float normalizedTime)
{
    const int index = controller->FindState(state);
    if (index < 0) {
        Log::Warning("Animator: no state '" + std::string(state) + "' to play");
        return false;
    }
    const float at = std::isfinite(normalizedTime) ? std::max(0.0f, normalizedTime) : 0.0f;
    if (stepping) {
        pendingPlay = std::string(state);
        pendingTime = at;
        hasPendingPlay = true;
        return true;
    }
    ChangeState(index, at);
    return true;
}

const std::string& Animator::CurrentStateName() const
{
    return current >= 0 ? controller->States()[current].name : NoName();
}

bool Animator::IsInState(std::string_view state) const
{
    return current >= 0 && controller->States()[current].name == state;
}

// Covers the hooks of all states and machines, not just the active ones. The pointers end with the
// next controller change.
std::vector<StateMachineBehaviour*> Animator::Behaviours() const
{
    std::vector<StateMachineBehaviour*> all;
    for (const auto* lists : {&stateHooks, &machineHooks}) {
        for (const auto& hooks : *lists) {
            for (const auto& hook : hooks) all.push_back(hook.get());
        }
    }
    return all;
}

// The time is never wrapped, so a looping state of duration 2 at time 5 gives 2.5. A state without
// duration counts as finished.
float Animator::NormalizedTime() const
{
    if (current < 0) {
        return 0.0f;
    }
    const float duration = controller->States()[current].duration;
    return duration > 0.0f ? static_cast<float>(stateTime / duration) : 1.0f;
}

// Needs a current state, which the callers make sure of first.
AnimatorStateInfo Animator::Info() const
{
    const auto& state = controller->States()[current];
    return {&state.name, NormalizedTime(), state.duration, state.loop};
}

template <class Call>
void Animator::EachHook(const std::vector<std::unique_ptr<StateMachineBehaviour>>& hooks, Call call)
{
    for (std::size_t i = 0; i < hooks.size(); ++i) {
        try {
            call(*hooks[i]);
        } catch (const std::exception& error) {
            Log::Exception(std::string("Animator: a state hook threw: ") + error.what());
        }
    }
}

// Exit hooks run before entry hooks, and machines that hold both states get no call. From a state
// in Walk inside Ground to one in Run inside Ground, Walk exits and Run enters, while Ground hears
// nothing. The exit and machine hooks still see the old state as current.
void Animator::ChangeState(int state, float normalizedTime)
{
    const auto& states = controller->States();
    const auto& machines = controller->Machines();
    std::vector<int> oldChain;
    std::vector<int> newChain;
    if (current >= 0) {
        const AnimatorStateInfo info = Info();
        EachHook(stateHooks[current], [&](StateMachineBehaviour& h) { h.OnStateExit(*this, info); });
        for (int m = states[current].machine; m >= 0; m = machines[m].parent) oldChain.push_back(m);
    }
    for (int m = states[state].machine; m >= 0; m = machines[m].parent) newChain.push_back(m);
    for (int m : oldChain) {  // innermost first
        if (std::find(newChain.begin(), newChain.end(), m) == newChain.end()) {
            EachHook(machineHooks[m], [&](StateMachineBehaviour& h) { h.OnStateMachineExit(*this, machines[m].name); });
        }
    }
    for (auto it = newChain.rbegin(); it != newChain.rend(); ++it) {  // outermost first
        const int m = *it;
        if (std::find(oldChain.begin(), oldChain.end(), m) == oldChain.end()) {
            EachHook(machineHooks[m], [&](StateMachineBehaviour& h) { h.OnStateMachineEnter(*this, machines[m].name); });
        }
    }
    current = state;
    // A start at 0.5 in a state of duration 2 sets the time to 1.
    stateTime = static_cast<double>(normalizedTime) * states[state].duration;
    freshEntry = true;
    const AnimatorStateInfo info = Info();
    EachHook(stateHooks[current], [&](StateMachineBehaviour& h) { h.OnStateEnter(*this, info); });
}

// Without conditions, a transition passes once its exit time is reached, or at once if it has
// none. The exit time is compared with the unwrapped time, so 1.5 waits for the middle of the
// second loop.
bool Animator::ConditionsHold(int index) const
{
    using Mode = AnimatorController::ConditionMode;
    const auto& transition = controller->Transitions()[index];
    if (transition.hasExitTime && NormalizedTime() < transition.exitTime) {
        return false;
    }
    for (const auto& c : transition.conditions) {
        const Value& v = values[c.parameter];
        const bool isInt = controller->Parameters()[c.parameter].type == AnimatorParameterType::Int;
        const float number = isInt ? static_cast<float>(v.i) : v.f;
        bool holds = false;
        // Triggers are only read here; Step resets those of the transition it takes.
        switch (c.mode) {
        case Mode::Trigger: case Mode::True: holds = v.b; break;
        case Mode::False: holds = !v.b; break;
        case Mode::Greater: holds = number > c.threshold; break;
        case Mode::Less: holds = number < c.threshold; break;
        case Mode::Equals: holds = number == c.threshold; break;
        case Mode::NotEqual: holds = number != c.threshold; break;
        }
        if (!holds) {
            return false;
        }
    }
    return true;
}

void Animator::FireEvent(int event)
{
    const auto& e = controller->States()[current].events[event];
    GameObject* object = GetGameObject();
    if (!object) {
        return;
    }
    // The count is read again each turn, because a receiver may change the component list.
    for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
        if (auto* receiver = dynamic_cast<AnimationEventReceiver*>(object->GetComponentAt(i))) {
            try {
                receiver->OnAnimationEvent(e.function, e.argument);
            } catch (const std::exception& error) {
                Log::Exception("Animator: event " + e.function + " threw: " + error.what());
            }
        }
    }
}

// Fires the events after the previous time, up to and including the new one, so an event on the
// border between two steps fires once. Only the first advance after an entry includes its start,
// which lets an event at time 0 fire. Step keeps the state fixed meanwhile.
void Animator::AdvanceClip(float seconds)
{
    const auto& state = controller->States()[current];
    const double prev = stateTime;
    if (!(seconds > 0.0f)) {
        stateTime = std::max(0.0, stateTime + seconds);  // backwards: no events
        freshEntry = false;
        return;
    }
    double now = prev + seconds;
    const double d = state.duration;
    const bool fresh = freshEntry;
    freshEntry = false;
    // The time runs on past the end, but the event span is cut at the duration. With duration 1, a
    // step from 0.9 to 1.2 fires an event at 1.0; the next span is empty and fires nothing.
    if (!state.loop || d <= 0.0) {
        stateTime = now;
        const double from = std::min(prev, d);
        const double to = std::min(now, d);
        for (std::size_t e = 0; e < state.events.size() && current >= 0 && Enabled(); ++e) {
            const double t = state.events[e].time;
            if ((t > from || (fresh && t == from)) && t <= to && (from < to || fresh)) {
                FireEvent(static_cast<int>(e));
            }
        }
        return;
    }
    // With duration 1 and an event at 0.25, a step from 0.9 to 2.3 visits loops 0 to 2 and tests
    // 0.25, 1.25 and 2.25; the last two fire.
    const int firstLoop = static_cast<int>(std::floor(prev / d));
    int lastLoop = static_cast<int>(std::floor(now / d));
    // The time still moves on in full; only events past the limit are dropped.
    if (lastLoop - firstLoop > kMaxLoopsPerStep) {
        lastLoop = firstLoop + kMaxLoopsPerStep;
    }
    stateTime = now;
    for (int loop = firstLoop; loop <= lastLoop; ++loop) {
        for (std::size_t e = 0; e < state.events.size(); ++e) {
            const double t = loop * d + state.events[e].time;
            if ((t > prev || (fresh && t == prev)) && t <= now) {
                FireEvent(static_cast<int>(e));
                if (!Enabled()) {
                    return;
                }
            }
        }
    }
}

void Animator::Step(float deltaTime)
{
    // A speed of 0 also holds back transitions and hooks, not just the clip.
    if (controller->States().empty() || speed == 0.0f || !std::isfinite(deltaTime)) {
        return;
    }
    stepping = true;
    if (current < 0) {
        // The first step checks no transitions; a negative entry index falls back to state 0.
        const int entry = controller->EntryState();
        ChangeState(entry >= 0 ? entry : 0, 0.0f);
    } else {
        const auto& transitions = controller->Transitions();
        int chosen = -1;
        // Transitions with a negative from apply in any state and go first, except those to the
        // current state, which could restart it on every step. The current state's own come
        // second. Within a pass, the first match in list order wins.
        for (int pass = 0; pass < 2 && chosen < 0; ++pass) {
            for (std::size_t t = 0; t < transitions.size(); ++t) {
                const bool fromHere = pass == 0 ? transitions[t].from < 0 && transitions[t].to != current
                                                : transitions[t].from == current;
                if (fromHere && ConditionsHold(static_cast<int>(t))) {
                    chosen = static_cast<int>(t);
                    break;
                }
            }
        }
        if (chosen >= 0) {
            // Only the chosen transition uses up its triggers; others stay set for a later step.
            for (const auto& c : transitions[chosen].conditions) {
                if (c.mode == AnimatorController::ConditionMode::Trigger) {
                    values[c.parameter].b = false;
                }
            }
            ChangeState(transitions[chosen].to, 0.0f);
        }
    }
    // The hooks above may have disabled the animator or asked for another state. Otherwise a state
    // entered in this step already advances by the whole delta.
    if (Enabled() && !hasPendingPlay) {
        AdvanceClip(deltaTime * speed * controller->States()[current].speed);
        if (Enabled()) {
            const AnimatorStateInfo info = Info();
            EachHook(stateHooks[current], [&](StateMachineBehaviour& h) { h.OnStateUpdate(*this, info); });
        }
    }
    // Cleared first, or the stored calls below would only be stored again.
    stepping = false;
    if (hasPendingController) {
        hasPendingController = false;
        SetController(std::move(pendingController));
    }
    if (hasPendingPlay) {
        hasPendingPlay = false;
        Play(pendingPlay, pendingTime);
    }
}

} // namespace Brasswick::Engine
