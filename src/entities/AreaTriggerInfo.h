#pragma once

#include <memory>

namespace Cindral::Dungeon::Grids {
class GridBorderOutsideOutline;
}

namespace Cindral::Dungeon::Interactive {

// What a zone shows of itself: the outline of its walkable cells while it is drawn, none otherwise.
class AreaTriggerInfo {
public:
    std::shared_ptr<Grids::GridBorderOutsideOutline> outline;
};

} // namespace Cindral::Dungeon::Interactive
