#pragma once

#include "platform/animation/AnimatorParameterType.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Brasswick::Engine {

class StateBehaviourRegistry;
class StateMachineBehaviour;

// An animation controller asset, read from content/animations/<name>.json:
// {
//   "parameters": [{"name": "Walk", "type": "trigger"}, {"name": "Speed", "type": "float", "default": 1}],
//   "entry": "Idle",                      // the first state when missing
//   "states": [{"name": "Idle", "duration": 1.0, "loop": true, "speed": 1.0,
//               "events": [{"time": 0.5, "function": "TriggerAnimatorEvent", "argument": "Step"}],
//               "behaviours": [{"type": "SomeHook", "fields": {...}}]}],
//   "machines": [{"name": "Fly", "entry": "FlyIdle", "states": [...], "machines": [...],
//                 "behaviours": [...]}],
//   "transitions": [{"from": "Idle", "to": "Walk", "exitTime": 0.9,
//                    "conditions": [{"parameter": "Walk", "mode": "trigger"},
//                                   {"parameter": "Speed", "mode": "greater", "threshold": 0.1}]}]
// }
// Parameter types: float, int, bool, trigger. Condition modes: trigger, true, false, greater,
// less, equals, notEqual. "from" is a state name or "any"; "to" a state or a machine (its
// entry state). State names are unique across all machines. Event functions:
// TriggerAnimatorEvent, TriggerSoundEvent, TriggerAnimationEvent. Durations are clip seconds
// (at most one hour); a state's speed multiplies the animator's. Hook types come from the
// StateBehaviourRegistry. Any mistake is a ContentError naming the file and field.
class AnimatorController {
public:
    enum class ConditionMode { Trigger, True, False, Greater, Less, Equals, NotEqual };

    struct Parameter {
        std::string name;
        AnimatorParameterType type = AnimatorParameterType::Float;
        float defaultFloat = 0.0f;
        int defaultInt = 0;
        bool defaultBool = false;
    };
    struct Event {
        float time = 0.0f;
        std::string function;
        std::string argument;
    };
    // Makes a fresh hook with the file's fields loaded.
    using HookFactory = std::function<std::unique_ptr<StateMachineBehaviour>()>;
    struct State {
        std::string name;
        float duration = 1.0f;
        float speed = 1.0f;
        bool loop = false;
        int machine = -1;  // innermost machine, -1 for the top level
        std::vector<Event> events;  // by time
        std::vector<HookFactory> hooks;
    };
    struct Machine {
        std::string name;
        int parent = -1;
        int entry = -1;  // state index
        std::vector<HookFactory> hooks;
    };
    struct Condition {
        int parameter = -1;
        ConditionMode mode = ConditionMode::Trigger;
        float threshold = 0.0f;
    };
    struct Transition {
        int from = -1;  // -1: any state
        int to = -1;
        bool hasExitTime = false;
        float exitTime = 0.0f;
        std::vector<Condition> conditions;
    };

    static constexpr std::size_t kMaxStates = 1024;
    static constexpr int kMaxDepth = 8;

    // The fallback: no parameters, no states; an animator with it does nothing.
    AnimatorController() = default;
    // Throws ContentError naming `file` and the field.
    static std::shared_ptr<AnimatorController> Parse(std::string_view text, const std::string& file,
                                                     const StateBehaviourRegistry& hooks);

    const std::string& Name() const { return name; }
    const std::vector<Parameter>& Parameters() const { return parameters; }
    const std::vector<State>& States() const { return states; }
    const std::vector<Machine>& Machines() const { return machines; }
    const std::vector<Transition>& Transitions() const { return transitions; }
    int EntryState() const { return entry; }
    int FindParameter(std::string_view parameter) const;
    int FindState(std::string_view state) const;

private:
    void ReadMachine(const void* json, const std::string& path, int machine, int depth,
                     const StateBehaviourRegistry& hooks, const std::string& file);

    std::string name;
    std::vector<Parameter> parameters;
    std::vector<State> states;
    std::vector<Machine> machines;
    std::vector<Transition> transitions;
    std::map<std::string, int, std::less<>> parameterIndex;
    std::map<std::string, int, std::less<>> stateIndex;
    int entry = -1;
};

} // namespace Brasswick::Engine
