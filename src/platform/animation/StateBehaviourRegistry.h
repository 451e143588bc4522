#pragma once

#include "platform/core/NamedRegistry.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Brasswick::Engine {

class StateMachineBehaviour;

// The closed set of state hooks that controller files may name, by type name. A registry of
// its own beside the ComponentRegistry, because hooks are not scene components: they live in
// an animator, not on a game object. Same name rules as component types.
class StateBehaviourRegistry {
public:
    using Factory = std::function<std::unique_ptr<StateMachineBehaviour>()>;

    template <class T>
    bool Register(std::string typeName)
    {
        return Register(std::move(typeName), [] { return std::unique_ptr<StateMachineBehaviour>(new T()); });
    }
    // False, with an error logged, for a malformed name or one already taken.
    bool Register(std::string typeName, Factory factory);
    bool Contains(std::string_view typeName) const;
    // Null for an unknown name.
    std::unique_ptr<StateMachineBehaviour> Create(std::string_view typeName) const;

private:
    NamedRegistry<Factory> factories{"StateBehaviourRegistry"};
};

} // namespace Brasswick::Engine
