#include "platform/scene/ComponentRegistry.h"

#include "platform/core/Log.h"
#include "platform/scene/Component.h"

#include <cctype>

namespace Brasswick::Engine {

bool ComponentRegistry::IsValidTypeName(std::string_view typeName)
{
    if (typeName.empty() || typeName.size() > 128) {
        return false;
    }
    for (char c : typeName) {
        bool ok = std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == ':' || c == '.';
        if (!ok) {
            return false;
        }
    }
    return true;
}

bool ComponentRegistry::Register(std::string typeName, Factory factory)
{
    if (!IsValidTypeName(typeName) || !factory) {
        Log::Error("ComponentRegistry: cannot register component type '" + typeName + "': bad name or factory");
        return false;
    }
    if (factories.count(typeName) != 0) {
        Log::Error("ComponentRegistry: component type '" + typeName + "' is already registered");
        return false;
    }
    factories.emplace(std::move(typeName), std::move(factory));
    return true;
}

bool ComponentRegistry::Contains(std::string_view typeName) const
{
    return factories.find(typeName) != factories.end();
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view typeName) const
{
    auto it = factories.find(typeName);
    return it == factories.end() ? nullptr : it->second();
}

std::vector<std::string> ComponentRegistry::Names() const
{
    std::vector<std::string> names;
    names.reserve(factories.size());
    for (const auto& [name, factory] : factories) {
        names.push_back(name);
    }
    return names;
}

} // namespace Brasswick::Engine
