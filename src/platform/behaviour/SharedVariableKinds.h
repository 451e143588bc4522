#pragma once

#include "platform/core/NamedRegistry.h"

#include "platform/behaviour/SharedValue.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Brasswick::Engine {

// The closed set of shared-variable kinds a tree file may declare, by name. Built in:
// "SharedBool" and "SharedInt" (a tree file may give their first value), "SharedGameObject"
// and "SharedGameObjectList" (they start empty). The game registers its own kinds at start-up.
class SharedVariableKinds {
public:
    // Makes a variable from the file's value (null when the file gives none); on a value it
    // cannot take it returns null and says why in `error`.
    using Factory = std::function<std::unique_ptr<SharedVariable>(const nlohmann::json* value, std::string& error)>;

    SharedVariableKinds();

    // A kind whose variables start with T's default value; a tree file cannot give one.
    template <class T>
        requires std::derived_from<T, SharedVariable>
    bool Register(std::string kind)
    {
        return Register(std::move(kind), [](const nlohmann::json* value, std::string& error) -> std::unique_ptr<SharedVariable> {
            if (value) {
                error = "this kind takes no value in a tree file";
                return nullptr;
            }
            return std::make_unique<T>();
        });
    }
    // False, with an error logged, for a malformed name or one already taken.
    bool Register(std::string kind, Factory factory);

    bool Contains(std::string_view kind) const;
    // A new variable of that kind named `name`; null with `error` set for an unknown kind or
    // a value the kind cannot take.
    std::unique_ptr<SharedVariable> Create(std::string_view kind, std::string name, const nlohmann::json* value,
                                           std::string& error) const;

private:
    NamedRegistry<Factory> factories{"SharedVariableKinds"};
};

} // namespace Brasswick::Engine
