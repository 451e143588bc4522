#pragma once

#include "entities/UnitTraits.h"

#include <string_view>
#include <typeinfo>
#include <vector>

namespace Brasswick::Engine {
class ComponentRegistry;
}

namespace Cindral::Dungeon::Entities {

class NodeControllable;

// The trait table: one row per unit kind of the shared unit pattern, found by the kind's exact
// class (a class derived from a kind is not that kind and has no row). The drone, the static
// fireball and the pillar are not units of the pattern and have none.
class UnitTraitTable {
public:
    static const std::vector<UnitTraits>& Rows();
    // The row of that exact class, or null.
    static const UnitTraits* Find(const std::type_info& type);
    // The row of that scene component class name, or null.
    static const UnitTraits* Find(std::string_view kind);
    // What a unit of a class without a row answers: the standard unit (the warrior's rules).
    static const UnitTraits& Standard();
    // The unit's row, or the standard one for a class without a row.
    static const UnitTraits& Of(const NodeControllable& unit);
    // True when every unit component the registry can make has a row; otherwise false, with one
    // error per kind without a row naming it.
    static bool CheckRegistered(const Brasswick::Engine::ComponentRegistry& components);
};

} // namespace Cindral::Dungeon::Entities
