/*
 * Turns the JSON text of an animation controller into an AnimatorController that refers to its own
 * parts by index, and stops at the first mistake. Parse sets the order: parameters, then states
 * and nested machines through the recursive ReadMachine, then the entry state, then transitions,
 * because the later steps look up names that the earlier ones registered. The small helpers read
 * and check one value each and pass the file name and a field path on to the error. Hooks are kept
 * as factories instead of objects, so one parsed controller can supply separate hook instances.
 */
#include "platform/animation/AnimatorController.h"

#include "platform/animation/ContentJson.h"

#include "platform/animation/StateBehaviourRegistry.h"
#include "platform/animation/StateMachineBehaviour.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldReader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace Brasswick::Engine {

namespace {

using Json = nlohmann::json;

constexpr float kMaxSeconds = 3600.0f;
// Compared with std::string::size, so it counts bytes; a text of exactly 128 passes.
constexpr std::size_t kMaxNameLength = 128;

std::string What(const std::string& file)
{
    return "animator controller '" + file + "'";
}

// Callers count on this never returning: Text and Number go on to dereference an iterator that may
// be end(), and Mode ends on this call with no return value. ContentJson::Fail therefore has to
// throw on every path.
[[noreturn]] void Fail(const std::string& file, const std::string& field, const std::string& problem)
{
    ContentJson::Fail(What(file), field, problem);
}

const Json& List(const Json& object, const char* key, const std::string& file, const std::string& path)
{
    return ContentJson::List(object, key, What(file), path);
}

// The path is a prefix that already ends in a dot, or is empty at the top level, so path + key
// gives a full name such as states[0].events[1].function. A missing optional text comes back
// empty, which callers treat the same as an empty text in the file. A required text may still be
// empty here; callers that mind check it themselves.
std::string Text(const Json& object, const char* key, const std::string& file, const std::string& path,
                 bool required)
{
    const auto it = object.find(key);
    if (it == object.end()) {
        if (required) {
            Fail(file, path + key, "is missing");
        }
        return {};
    }
    if (!it->is_string() || it->get_ref<const std::string&>().size() > kMaxNameLength) {
        Fail(file, path + key, "must be a text of at most 128 characters");
    }
    return it->get<std::string>();
}

// The fallback is returned without a range check, so callers must pass one that lies within their
// own limits. Both limits are inclusive.
float Number(const Json& object, const char* key, float fallback, float low, float high, const std::string& file,
             const std::string& path)
{
    const auto it = object.find(key);
    if (it == object.end()) {
        return fallback;
    }
    if (!it->is_number()) {
        Fail(file, path + key, "must be a number");
    }
    const float value = it->get<float>();
    // The finite test is separate because NaN compares false with both limits and would otherwise
    // get through.
    if (!std::isfinite(value) || value < low || value > high) {
        Fail(file, path + key, "must be between " + std::to_string(low) + " and " + std::to_string(high));
    }
    return value;
}

bool Flag(const Json& object, const char* key, bool fallback, const std::string& file, const std::string& path)
{
    const auto it = object.find(key);
    if (it == object.end()) {
        return fallback;
    }
    if (!it->is_boolean()) {
        Fail(file, path + key, "must be true or false");
    }
    return it->get<bool>();
}

// Builds one factory per entry of the owner's "behaviours" list, in file order; the owner is a
// state or a machine.
std::vector<AnimatorController::HookFactory> Hooks(const Json& owner, const std::string& file, const std::string& path,
                                                   const StateBehaviourRegistry& registry)
{
    std::vector<AnimatorController::HookFactory> hooks;
    const Json& list = List(owner, "behaviours", file, path);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string at = path + "behaviours[" + std::to_string(i) + "].";
        if (!list[i].is_object()) {
            Fail(file, at, "must be an object");
        }
        const std::string type = Text(list[i], "type", file, at, true);
        if (!registry.Contains(type)) {
            Fail(file, at + "type", "unknown state hook type '" + type + "'");
        }
        Json fields = list[i].value("fields", Json::object());
        if (!fields.is_object()) {
            Fail(file, at + "fields", "must be an object");
        }
        const std::string context = "animator controller '" + file + "', " + at + "fields";
        // Load once now so a bad field is a load error, not a surprise on some later model.
        registry.Create(type)->LoadFields(FieldReader(fields, context));
        // The factory outlives the parsed JSON, so it owns copies of the type, the fields and the
        // error context. The registry is held by reference only and must outlive every controller
        // built with it. The move out of fields has to come after the trial load above, which
        // still reads them.
        hooks.push_back([&registry, type, fields = std::move(fields), context] {
            auto hook = registry.Create(type);
            hook->LoadFields(FieldReader(fields, context));
            return hook;
        });
    }
    return hooks;
}

// Matching is exact and case-sensitive. Whether the mode suits the parameter's type is checked
// later in Parse, where the parameter is known.
AnimatorController::ConditionMode Mode(const std::string& text, const std::string& file, const std::string& field)
{
    using Mode = AnimatorController::ConditionMode;
    static const std::pair<const char*, Mode> modes[] = {
        {"trigger", Mode::Trigger}, {"true", Mode::True},     {"false", Mode::False},     {"greater", Mode::Greater},
        {"less", Mode::Less},       {"equals", Mode::Equals}, {"notEqual", Mode::NotEqual},
    };
    for (const auto& [name, mode] : modes) {
        if (text == name) {
            return mode;
        }
    }
    Fail(file, field, "unknown condition mode '" + text + "'");
}

} // namespace

// Returns -1 for an unknown name. The index maps use std::less<>, so a string_view is looked up
// without building a std::string.
int AnimatorController::FindParameter(std::string_view parameter) const
{
    const auto it = parameterIndex.find(parameter);
    return it == parameterIndex.end() ? -1 : it->second;
}

int AnimatorController::FindState(std::string_view state) const
{
    const auto it = stateIndex.find(state);
    return it == stateIndex.end() ? -1 : it->second;
}

// Appends this machine's own states first and then each nested machine depth-first, so a machine
// and everything below it take one unbroken run of state indices. The machine argument is the
// index stored in those states, -1 for the top level. The raw pointer must point to a Json; it is
// void so that the header needs no JSON include.
void AnimatorController::ReadMachine(const void* raw, const std::string& path, int machine, int depth,
                                     const StateBehaviourRegistry& registry, const std::string& file)
{
    const Json& json = *static_cast<const Json*>(raw);
    // The top level is depth 0, so eight levels of machines below it are accepted and a ninth
    // fails.
    if (depth > kMaxDepth) {
        Fail(file, path, "sub-state machines nest deeper than 8");
    }
    const Json& stateList = List(json, "states", file, path);
    for (std::size_t i = 0; i < stateList.size(); ++i) {
        const std::string at = path + "states[" + std::to_string(i) + "].";
        const Json& s = stateList[i];
        if (!s.is_object()) {
            Fail(file, at, "must be an object");
        }
        State state;
        state.name = Text(s, "name", file, at, true);
        // "any" is reserved because a transition's "from" uses it for the any-state case. The
        // index is shared by the whole file, so a name used in one machine can't come back in
        // another.
        if (state.name.empty() || state.name == "any" || stateIndex.contains(state.name)) {
            Fail(file, at + "name", "'" + state.name + "' is empty, reserved or not unique");
        }
        if (states.size() >= kMaxStates) {
            Fail(file, at, "more than 1024 states");
        }
        state.duration = Number(s, "duration", 1.0f, 0.0f, kMaxSeconds, file, at);
        state.speed = Number(s, "speed", 1.0f, -100.0f, 100.0f, file, at);
        state.loop = Flag(s, "loop", false, file, at);
        state.machine = machine;
        const Json& events = List(s, "events", file, at);
        for (std::size_t e = 0; e < events.size(); ++e) {
            const std::string ea = at + "events[" + std::to_string(e) + "].";
            if (!events[e].is_object()) {
                Fail(file, ea, "must be an object");
            }
            Event event;
            // The state's duration is the upper limit, so it has to be read before the events.
            // With a duration of 2, an event at 2 is accepted and one at 2.1 fails.
            event.time = Number(events[e], "time", 0.0f, 0.0f, state.duration, file, ea);
            event.function = Text(events[e], "function", file, ea, true);
            if (event.function != "TriggerAnimatorEvent" && event.function != "TriggerSoundEvent"
                && event.function != "TriggerAnimationEvent") {
                Fail(file, ea + "function", "unknown event function '" + event.function + "'");
            }
            event.argument = Text(events[e], "argument", file, ea, false);
            state.events.push_back(std::move(event));
        }
        // The animator fires events in time order. The stable sort keeps file order for equal
        // times: events A at 0.5, B at 0.2 and C at 0.5 become B, A, C.
        std::stable_sort(state.events.begin(), state.events.end(),
                         [](const Event& a, const Event& b) { return a.time < b.time; });
        state.hooks = Hooks(s, file, at, registry);
        // The size before the push is the new state's index. The name must also be copied into the
        // map before the state is moved from.
        stateIndex.emplace(state.name, static_cast<int>(states.size()));
        states.push_back(std::move(state));
    }
    const Json& machineList = List(json, "machines", file, path);
    for (std::size_t i = 0; i < machineList.size(); ++i) {
        const std::string at = path + "machines[" + std::to_string(i) + "].";
        const Json& m = machineList[i];
        if (!m.is_object()) {
            Fail(file, at, "must be an object");
        }
        Machine sub;
        sub.name = Text(m, "name", file, at, true);
        sub.parent = machine;
        sub.hooks = Hooks(m, file, at, registry);
        // The machine is stored before its contents are read, so a parent always has a lower index
        // than its children, and the children can record this index.
        const int index = static_cast<int>(machines.size());
        machines.push_back(std::move(sub));
        const std::size_t firstState = states.size();
        ReadMachine(&m, at, index, depth + 1, registry, file);
        const std::string entryName = Text(m, "entry", file, at, false);
        // Without an entry name the first state of the run is used, which belongs to a nested
        // machine if this one has no states itself.
        int entryState = entryName.empty() ? -1 : FindState(entryName);
        if (entryName.empty() && firstState < states.size()) {
            entryState = static_cast<int>(firstState);
        }
        // States from firstState on were added by the call just made, so this accepts only states
        // in this machine or below it. If the top level holds states 0 and 1 and this machine adds
        // 2 and 3, firstState is 2 and an entry naming state 0 fails. Later sibling machines
        // aren't registered yet, so naming their states fails too. A machine with no states at all
        // also ends here.
        if (entryState < 0 || static_cast<std::size_t>(entryState) < firstState) {
            Fail(file, at + "entry", "the machine needs an entry state of its own");
        }
        // Looked up again by index because the recursive call may have grown the vector, which
        // would leave an earlier reference dangling.
        machines[index].entry = entryState;
    }
}

std::shared_ptr<AnimatorController> AnimatorController::Parse(std::string_view text, const std::string& file,
                                                              const StateBehaviourRegistry& registry)
{
    const Json json = ContentJson::ParseObject(text, What(file));
    auto controller = std::make_shared<AnimatorController>();
    controller->name = file;
    const Json& params = List(json, "parameters", file, "");
    for (std::size_t i = 0; i < params.size(); ++i) {
        const std::string at = "parameters[" + std::to_string(i) + "].";
        if (!params[i].is_object()) {
            Fail(file, at, "must be an object");
        }
        Parameter p;
        p.name = Text(params[i], "name", file, at, true);
        if (p.name.empty() || controller->parameterIndex.contains(p.name)) {
            Fail(file, at + "name", "'" + p.name + "' is empty or not unique");
        }
        const std::string type = Text(params[i], "type", file, at, true);
        if (type == "float") {
            p.type = AnimatorParameterType::Float;
            p.defaultFloat = Number(params[i], "default", 0.0f, -1e9f, 1e9f, file, at);
        } else if (type == "int") {
            p.type = AnimatorParameterType::Int;
            // The cast drops the fraction, so 2.7 gives 2. The limits of 1e9 either way keep the
            // value within a 32-bit int.
            p.defaultInt = static_cast<int>(Number(params[i], "default", 0.0f, -1e9f, 1e9f, file, at));
        } else if (type == "bool") {
            p.type = AnimatorParameterType::Bool;
            p.defaultBool = Flag(params[i], "default", false, file, at);
        } else if (type == "trigger") {
            p.type = AnimatorParameterType::Trigger;
        } else {
            Fail(file, at + "type", "unknown parameter type '" + type + "'");
        }
        controller->parameterIndex.emplace(p.name, static_cast<int>(controller->parameters.size()));
        controller->parameters.push_back(std::move(p));
    }
    controller->ReadMachine(&json, "", -1, 0, registry, file);

    const std::string entryName = Text(json, "entry", file, "", false);
    // Index 0 is the first top-level state, since those are read before any machine. A file
    // without states or an entry name is valid and keeps -1; a given name may refer to a state at
    // any depth.
    controller->entry = entryName.empty() ? (controller->states.empty() ? -1 : 0) : controller->FindState(entryName);
    if (!entryName.empty() && controller->entry < 0) {
        Fail(file, "entry", "no state named '" + entryName + "'");
    }

    const Json& list = List(json, "transitions", file, "");
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string at = "transitions[" + std::to_string(i) + "].";
        const Json& t = list[i];
        if (!t.is_object()) {
            Fail(file, at, "must be an object");
        }
        Transition transition;
        const std::string from = Text(t, "from", file, at, true);
        transition.from = from == "any" ? -1 : controller->FindState(from);
        // -1 means both "any" and "not found", so the text has to be tested again to tell them
        // apart.
        if (from != "any" && transition.from < 0) {
            Fail(file, at + "from", "no state named '" + from + "'");
        }
        const std::string to = Text(t, "to", file, at, true);
        transition.to = controller->FindState(to);
        // A state wins over a machine of the same name. Among machines sharing a name the last one
        // read wins, as the loop doesn't stop at a match. The machine is resolved to its entry
        // state here, so a stored transition always targets a state.
        if (transition.to < 0) {
            for (const Machine& machine : controller->machines) {
                if (machine.name == to) {
                    transition.to = machine.entry;
                }
            }
        }
        if (transition.to < 0) {
            Fail(file, at + "to", "no state or machine named '" + to + "'");
        }
        // Presence is recorded on its own because an exit time of 0 is a valid value, different
        // from having none.
        if (t.contains("exitTime")) {
            transition.hasExitTime = true;
            transition.exitTime = Number(t, "exitTime", 0.0f, 0.0f, 1e6f, file, at);
        }
        const Json& conditions = List(t, "conditions", file, at);
        for (std::size_t c = 0; c < conditions.size(); ++c) {
            const std::string ca = at + "conditions[" + std::to_string(c) + "].";
            if (!conditions[c].is_object()) {
                Fail(file, ca, "must be an object");
            }
            Condition condition;
            const std::string parameter = Text(conditions[c], "parameter", file, ca, true);
            condition.parameter = controller->FindParameter(parameter);
            if (condition.parameter < 0) {
                Fail(file, ca + "parameter", "no parameter named '" + parameter + "'");
            }
            condition.mode = Mode(Text(conditions[c], "mode", file, ca, true), file, ca + "mode");
            condition.threshold = Number(conditions[c], "threshold", 0.0f, -1e9f, 1e9f, file, ca);
            const AnimatorParameterType type = controller->parameters[condition.parameter].type;
            // The trigger mode needs a trigger, true and false need a bool, and the four
            // comparisons need a float or an int. So "greater" on a bool parameter is refused.
            const bool fits = condition.mode == ConditionMode::Trigger ? type == AnimatorParameterType::Trigger
                : condition.mode == ConditionMode::True || condition.mode == ConditionMode::False
                ? type == AnimatorParameterType::Bool
                : type == AnimatorParameterType::Float || type == AnimatorParameterType::Int;
            if (!fits) {
                Fail(file, ca + "mode", "does not fit the type of parameter '" + parameter + "'");
            }
            transition.conditions.push_back(condition);
        }
        // With neither, nothing would hold the transition back and it would be ready on every
        // step.
        if (transition.conditions.empty() && !transition.hasExitTime) {
            Fail(file, at, "needs a condition or an exit time");
        }
        controller->transitions.push_back(std::move(transition));
    }
    return controller;
}

} // namespace Brasswick::Engine
