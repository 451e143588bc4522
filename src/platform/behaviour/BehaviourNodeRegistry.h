#pragma once

#include "platform/core/NamedRegistry.h"

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Brasswick::Engine {

class BehaviourNode;

// The closed set of node types a tree file may name. "Sequence" and "Selector" are built in;
// the game registers its node types at start-up.
class BehaviourNodeRegistry {
public:
    using Factory = std::function<std::unique_ptr<BehaviourNode>()>;

    BehaviourNodeRegistry();

    template <class T>
        requires std::derived_from<T, BehaviourNode>
    bool Register(std::string typeName)
    {
        return Register(std::move(typeName), [] { return std::unique_ptr<BehaviourNode>(new T()); });
    }
    // False, with an error logged, for a malformed name or one already taken.
    bool Register(std::string typeName, Factory factory);

    bool Contains(std::string_view typeName) const;
    // Null for an unknown name.
    std::unique_ptr<BehaviourNode> Create(std::string_view typeName) const;

private:
    NamedRegistry<Factory> factories{"BehaviourNodeRegistry"};
};

} // namespace Brasswick::Engine
