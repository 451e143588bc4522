#pragma once

#include <vector>

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
}
namespace Cindral::Dungeon::Grids {
class TargetDestroyableSearch;
}

namespace Cindral::Dungeon::Attacks::Tasks {

// The units an aim marked that its new search no longer holds: the ones whose marks a re-aim
// takes down, while those still held get theirs again.
class TargetsLeft {
public:
    // The targets of `before` (none when null) that `after` does not hold, each once, in
    // `before`'s order.
    static std::vector<Entities::INodeDestroyable*> Between(const Grids::TargetDestroyableSearch* before,
                                                            const Grids::TargetDestroyableSearch& after);
};

} // namespace Cindral::Dungeon::Attacks::Tasks
