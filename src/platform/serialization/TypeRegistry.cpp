/*
 * Maps names to factories and types to names, so records can be created from a tag and tagged when
 * written. Add keeps the two maps in step by checking both before changing either.
 */
#include "platform/serialization/TypeRegistry.h"

#include "platform/serialization/Serializable.h"

namespace Brasswick::Engine {

bool TypeRegistry::Add(std::string name, std::type_index type, Factory factory)
{
    if (name.empty() || factories.count(name) != 0 || names.count(type) != 0) return false;
    // Copies name, so it has to come before the line that moves it.
    names.emplace(type, name);
    factories.emplace(std::move(name), std::move(factory));
    return true;
}

bool TypeRegistry::Contains(std::string_view name) const
{
    return factories.find(name) != factories.end();
}

std::shared_ptr<Serializable> TypeRegistry::Create(std::string_view name) const
{
    const auto it = factories.find(name);
    return it == factories.end() ? nullptr : it->second();
}

const std::string* TypeRegistry::NameOf(const Serializable& object) const
{
    // Serializable is polymorphic, so typeid gives the most derived type even through a base
    // reference.
    return NameOf(std::type_index(typeid(object)));
}

const std::string* TypeRegistry::NameOf(std::type_index type) const
{
    const auto it = names.find(type);
    return it == names.end() ? nullptr : &it->second;
}

} // namespace Brasswick::Engine
