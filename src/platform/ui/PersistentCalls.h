#pragma once

#include "platform/ui/CallArgument.h"

#include <string>
#include <string_view>
#include <vector>

namespace Brasswick::Engine {

class FieldReader;
class GameObject;

// The authored part of a callback list, read from content:
//   [ { "target": "Root/Child", "component": "GameObject", "method": "SetActive",
//       "argument": false }, { ..., "dynamic": true } ]
// "target" is an object path in the owner's scene ("" or missing: the owner itself); a
// dynamic call takes the event's own value instead of "argument". Methods resolve through
// the CallableRegistry only: an unknown one, or an argument of the wrong kind, is a load error.
class PersistentCalls {
public:
    static constexpr std::size_t kMaxCalls = 64;

    struct Call {
        std::string target;
        std::string component;
        std::string method;
        CallArgument argument;
        bool dynamic = false;
    };

    void Load(const FieldReader& fields, std::string_view name);
    // Once the scene is built: every call's target names an object of the owner's scene, else
    // the load fails naming the field (a call that would only log when the player presses).
    void CheckTargets(const FieldReader& fields, std::string_view name, const GameObject& owner) const;
    const std::vector<Call>& Calls() const { return calls; }
    // Runs each call; a missing target is logged and skipped.
    void Invoke(GameObject* owner, const CallArgument& eventValue) const;

private:
    std::vector<Call> calls;
};

} // namespace Brasswick::Engine
