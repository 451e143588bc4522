#pragma once

#include <vector>

namespace Cindral::Dungeon::Entities {
class INodeBuffable;
class NodePlayer;
}

namespace Cindral::Config {

// The entities that hold buffs, sides included.
class SearchINodeBuffableFactory {
public:
    using Buffables = std::vector<Dungeon::Entities::INodeBuffable*>;

    // A copy of the registered ones, the last registered first: a caller may register or remove
    // entities while it walks the list.
    static Buffables GetAll();
    // Those of GetAll, in its order, that are active (SearchAllConstraints::Active): a unit or an
    // interactive object by its own flag, a side always.
    static Buffables GetAllActive();
    // Those of GetAllActive, in its order, whose side node is `side`.
    static Buffables GetAllActive(const Dungeon::Entities::NodePlayer* side);
};

} // namespace Cindral::Config
