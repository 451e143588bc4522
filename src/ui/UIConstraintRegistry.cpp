/*
 * Maps the type names used in content to functions that create the matching constraint. The table
 * is built on first use and only read afterwards, by both Create and Names. A new kind needs a
 * kTypeName and its own Add line in Registry.
 */
#include "ui/UIConstraintRegistry.h"

#include "platform/core/NamedRegistry.h"
#include "ui/UIConstraintGameObjectActive.h"
#include "ui/UIConstraintGameObjectDeactive.h"
#include "ui/UIConstraintHubEscapeMenu.h"
#include "ui/UIConstraintTutoHidden.h"

namespace Cindral::Dungeon::UI {

namespace {

using Factory = std::unique_ptr<UIConstraint> (*)();

template <class T>
std::unique_ptr<UIConstraint> Make()
{
    // Converts to a base pointer, so every kind shares the one Factory signature; the base's
    // virtual destructor lets it be deleted that way.
    return std::make_unique<T>();
}

template <class T>
void Add(Brasswick::Engine::NamedRegistry<Factory>& registry)
{
    registry.Add(std::string(T::kTypeName), &Make<T>);
}

const Brasswick::Engine::NamedRegistry<Factory>& Registry()
{
    // A local static is initialised once, even if several threads make the first call.
    static const Brasswick::Engine::NamedRegistry<Factory> registry = [] {
        Brasswick::Engine::NamedRegistry<Factory> table("UIConstraint");
        Add<UIConstraintGameObjectActive>(table);
        Add<UIConstraintGameObjectDeactive>(table);
        Add<UIConstraintHubEscapeMenu>(table);
        Add<UIConstraintTutoHidden>(table);
        return table;
    }();
    return registry;
}

} // namespace

std::unique_ptr<UIConstraint> UIConstraintRegistry::Create(std::string_view typeName)
{
    const Factory* factory = Registry().Find(typeName);
    // An unknown name gives null rather than an error, leaving the caller to report it with its
    // own context.
    return factory ? (*factory)() : nullptr;
}

std::vector<std::string> UIConstraintRegistry::Names() { return Registry().Names(); }

} // namespace Cindral::Dungeon::UI
