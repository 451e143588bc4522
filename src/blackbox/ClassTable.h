#pragma once

#include "blackbox/BlackboxText.h"
#include "platform/core/NamedRegistry.h"

#include <memory>
#include <string_view>
#include <typeinfo>

namespace Cindral::Dungeon::Blackbox {

// A closed table of the classes content may name for one role, each under its class name, made
// as new default objects. Content picks among these classes and can make nothing else.
template <class Base>
class ClassTable {
public:
    using Factory = std::shared_ptr<Base> (*)();

    template <class... T>
    static ClassTable Of(const char* owner)
    {
        ClassTable table(owner);
        (table.names.Add(BlackboxText::TypeName(typeid(T)), &Make<T>), ...);
        return table;
    }

    // A new default object of the class so named; null for a name not in the table.
    std::shared_ptr<Base> Create(std::string_view name) const
    {
        const Factory* factory = names.Find(name);
        return factory ? (*factory)() : nullptr;
    }
    // A new default object of the same class as `object`; null when that class is not listed.
    std::shared_ptr<Base> CreateLike(const Base& object) const { return Create(BlackboxText::TypeName(typeid(object))); }

    const Brasswick::Engine::NamedRegistry<Factory>& Names() const { return names; }

private:
    explicit ClassTable(const char* owner) : names(owner) {}

    template <class T>
    static std::shared_ptr<Base> Make()
    {
        return std::make_shared<T>();
    }

    Brasswick::Engine::NamedRegistry<Factory> names;
};

} // namespace Cindral::Dungeon::Blackbox
