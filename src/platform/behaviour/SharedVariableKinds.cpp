/*
 * Builds shared variables by kind name from a registry of factories. The constructor registers the
 * built-in kinds; Create finds the factory, hands it the file's value and then stamps the name and
 * kind on the result. Failures come back as null with a reason in error.
 */
#include "platform/behaviour/SharedVariableKinds.h"


#include <nlohmann/json.hpp>

#include <limits>

namespace Brasswick::Engine {

SharedVariableKinds::SharedVariableKinds()
{
    Register("SharedBool", [](const nlohmann::json* value, std::string& error) -> std::unique_ptr<SharedVariable> {
        if (value && !value->is_boolean()) {
            error = "a SharedBool value must be true or false";
            return nullptr;
        }
        return std::make_unique<SharedBool>(value ? value->get<bool>() : false);
    });
    Register("SharedInt", [](const nlohmann::json* value, std::string& error) -> std::unique_ptr<SharedVariable> {
        // The range is tested as long long before the cast to int: 3000000000 is above 2147483647
        // and is refused, as is 2.5, which is no integer.
        if (value && !(value->is_number_integer() && value->get<long long>() >= std::numeric_limits<int>::min()
                       && value->get<long long>() <= std::numeric_limits<int>::max())) {
            error = "a SharedInt value must be a whole number that fits 32 bits";
            return nullptr;
        }
        return std::make_unique<SharedInt>(value ? static_cast<int>(value->get<long long>()) : 0);
    });
    // These two use the factory from the header, which refuses any value from the file.
    Register<SharedGameObject>("SharedGameObject");
    Register<SharedGameObjectList>("SharedGameObjectList");
}

bool SharedVariableKinds::Register(std::string kind, Factory factory)
{
    return factories.Add(std::move(kind), std::move(factory));
}

bool SharedVariableKinds::Contains(std::string_view kind) const
{
    return factories.Contains(kind);
}

std::unique_ptr<SharedVariable> SharedVariableKinds::Create(std::string_view kind, std::string name,
                                                            const nlohmann::json* value, std::string& error) const
{
    const Factory* factory = factories.Find(kind);
    if (!factory) {
        error = "unknown variable kind '" + std::string(kind) + "'";
        return nullptr;
    }
    std::unique_ptr<SharedVariable> variable = (*factory)(value, error);
    if (!variable) {
        if (error.empty()) error = "kind '" + std::string(kind) + "' made no variable";
        return nullptr;
    }
    // Set here, so a factory need not know either; SharedValue's Clone carries both over to
    // copies.
    variable->name = std::move(name);
    variable->kind = std::string(kind);
    return variable;
}

} // namespace Brasswick::Engine
