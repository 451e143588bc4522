/*
 * Reads a list of authored calls from content, checks them and runs them when the event fires.
 * Load checks each method and fixed argument against the CallableRegistry; CheckTargets has to
 * wait until the scene's objects exist. Invoke looks up method and target again by name on each
 * run, so nothing here holds a pointer to an object.
 */
#include "platform/ui/PersistentCalls.h"

#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CallableRegistry.h"
#include "platform/ui/UIObjectPath.h"

#include <nlohmann/json.hpp>

namespace Brasswick::Engine {

namespace {

constexpr std::size_t kMaxPath = 512;

GameObject* Resolve(GameObject* owner, const std::string& path)
{
    if (!owner) return nullptr;
    return path.empty() ? owner : UIObjectPath::Find(*owner, path);
}

// The names follow the order of CallArgument's alternatives, 0 being no argument; a new
// alternative needs its name at the same place.
const char* KindName(std::size_t kind)
{
    static const char* names[] = {"no argument", "a bool", "an int", "a float", "a string"};
    return kind < 5 ? names[kind] : "?";
}

} // namespace

void PersistentCalls::Load(const FieldReader& fields, std::string_view name)
{
    // Cleared before the field is looked for, so loading content without it leaves an empty list
    // instead of the previous calls.
    calls.clear();
    if (!fields.Has(name)) return;
    const nlohmann::json& list = fields.Json().at(std::string(name));
    if (!list.is_array()) fields.Fail(name, "expected a list of calls");
    if (list.size() > kMaxCalls) fields.Fail(name, "more than " + std::to_string(kMaxCalls) + " calls");
    for (const nlohmann::json& entry : list) {
        if (!entry.is_object()) fields.Fail(name, "each call is an object");
        Call call;
        // A missing key reads as an empty string, which for the target means the owner; a present
        // key of another type or over the limit fails the load.
        const auto text = [&](const char* key) {
            if (!entry.contains(key)) return std::string();
            if (!entry[key].is_string() || entry[key].get_ref<const std::string&>().size() > kMaxPath) {
                fields.Fail(name, std::string("\"") + key + "\" must be a short string");
            }
            return entry[key].get<std::string>();
        };
        call.target = text("target");
        call.component = text("component");
        call.method = text("method");
        // Anything but a boolean true leaves the call with its fixed argument.
        call.dynamic = entry.contains("dynamic") && entry["dynamic"].is_boolean() && entry["dynamic"].get<bool>();
        if (entry.contains("argument")) {
            const nlohmann::json& a = entry["argument"];
            // Integers are tested before numbers in general, since is_number holds for both: 5
            // becomes an int, 5.0 a float. An explicit null is the same as leaving the argument
            // out.
            if (a.is_boolean()) call.argument = a.get<bool>();
            else if (a.is_number_integer()) call.argument = a.get<int>();
            else if (a.is_number()) call.argument = a.get<float>();
            else if (a.is_string()) call.argument = a.get<std::string>();
            else if (!a.is_null()) fields.Fail(name, "\"argument\" must be a bool, number or string");
        }
        int kind = 0;
        if (!CallableRegistry::Find(call.component, call.method, &kind)) {
            fields.Fail(name, "unknown method \"" + call.component + "." + call.method + "\"");
        }
        // An int in the file may feed a float method.
        if (kind == 3 && call.argument.index() == 2) call.argument = static_cast<float>(std::get<int>(call.argument));
        // A dynamic call is exempt, as its value is known only when the event fires. For the
        // others the kinds must match exactly: a method that takes a bool but has no argument
        // compares 0 with 1 and fails.
        if (!call.dynamic && static_cast<int>(call.argument.index()) != kind) {
            fields.Fail(name, call.component + "." + call.method + " takes " + KindName(kind));
        }
        calls.push_back(std::move(call));
    }
}

void PersistentCalls::CheckTargets(const FieldReader& fields, std::string_view name, const GameObject& owner) const
{
    for (const Call& call : calls) {
        // An empty target is the owner itself, which needs no lookup.
        if (call.target.empty() || UIObjectPath::Find(owner, call.target)) continue;
        fields.Fail(name, call.component + "." + call.method + ": target '" + call.target + "' names no object in the scene");
    }
}

void PersistentCalls::Invoke(GameObject* owner, const CallArgument& eventValue) const
{
    for (const Call& call : calls) {
        int kind = 0;
        const CallableRegistry::Method* method = CallableRegistry::Find(call.component, call.method, &kind);
        GameObject* target = Resolve(owner, call.target);
        // One broken call doesn't stop the rest: it is logged and the loop goes on, in the order
        // of the content.
        if (!method || !target) {
            Log::Error("UI callback " + call.component + "." + call.method + ": target \"" + call.target + "\" not found");
            continue;
        }
        const CallArgument& argument = call.dynamic ? eventValue : call.argument;
        // Event values are not converted: an int event wired to a float method is logged and
        // skipped, unlike an int written in the file.
        if (static_cast<int>(argument.index()) != kind) {
            Log::Error("UI callback " + call.component + "." + call.method + ": the event's value is "
                       + KindName(argument.index()) + ", it takes " + KindName(kind));
            continue;
        }
        (*method)(*target, argument);
    }
}

} // namespace Brasswick::Engine
