/*
 * Maps component type names to the factories that build them, by forwarding its calls to one
 * NamedRegistry.
 */
#include "platform/scene/ComponentRegistry.h"

#include "platform/scene/Component.h"

namespace Brasswick::Engine {

bool ComponentRegistry::IsValidTypeName(std::string_view typeName)
{
    return IsValidRegistryName(typeName);
}

bool ComponentRegistry::Register(std::string typeName, Factory factory)
{
    return factories.Add(std::move(typeName), std::move(factory));
}

bool ComponentRegistry::Contains(std::string_view typeName) const
{
    return factories.Contains(typeName);
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view typeName) const
{
    const Factory* factory = factories.Find(typeName);
    // An unknown name gives null without calling anything; otherwise the caller owns whatever the
    // factory returns.
    return factory ? (*factory)() : nullptr;
}

std::vector<std::string> ComponentRegistry::Names() const
{
    return factories.Names();
}

} // namespace Brasswick::Engine
