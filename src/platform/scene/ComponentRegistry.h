#pragma once

#include "platform/core/NamedRegistry.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Brasswick::Engine {

class Component;

// The closed set of component classes that content may name, by type name. Game code
// registers its classes at start-up (explicit calls, no static-initialisation tricks).
class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    template <class T>
    bool Register(std::string typeName)
    {
        return Register(std::move(typeName), [] { return std::unique_ptr<Component>(new T()); });
    }
    // False, with an error logged, for an empty or malformed name (letters, digits, '_', ':'
    // and '.'; at most 128 characters) or a name already taken.
    bool Register(std::string typeName, Factory factory);

    bool Contains(std::string_view typeName) const;
    // Null for an unknown name.
    std::unique_ptr<Component> Create(std::string_view typeName) const;
    // The factory of that name, null for an unknown name; it stays valid as long as the
    // registry (names are never taken back).
    const Factory* Find(std::string_view typeName) const { return factories.Find(typeName); }
    std::vector<std::string> Names() const;

    static bool IsValidTypeName(std::string_view typeName);

private:
    NamedRegistry<Factory> factories{"ComponentRegistry"};
};

} // namespace Brasswick::Engine
