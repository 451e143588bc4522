#pragma once

#include <initializer_list>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace Cindral::Dungeon::Actions {

// A table of actions chosen by a unit's exact class: each row names a class and the action made
// for it, and the rows are tried in order. A class derived from a listed one matches no row, so
// it gets its factory's default.
template <class Unit, class Made>
class ExactKindTable {
public:
    using Maker = std::shared_ptr<Made> (*)(Unit*);
    struct Row {
        std::type_index type;
        Maker make;
    };

    // The row making an A for exactly an N.
    template <class N, class A>
    static Row Of()
    {
        return {std::type_index(typeid(N)), [](Unit* unit) -> std::shared_ptr<Made> {
                    return std::make_shared<A>(dynamic_cast<N*>(unit));
                }};
    }

    ExactKindTable(std::initializer_list<Row> rows) : rows(rows) {}

    // The first row's action for the unit's exact class; null for no unit or an unlisted class.
    std::shared_ptr<Made> Make(Unit* unit) const
    {
        if (!unit) return nullptr;
        const std::type_index type(typeid(*unit));
        for (const Row& row : rows) {
            if (row.type == type) return row.make(unit);
        }
        return nullptr;
    }

private:
    std::vector<Row> rows;
};

} // namespace Cindral::Dungeon::Actions
