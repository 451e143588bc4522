#pragma once

#include <memory>

namespace Cindral::Dungeon::Grids {
class GridBorderOutsideOutline;
}

namespace Cindral::Dungeon::Interactive {

// What is drawn of a spawn zone: its outline, none until a caller draws the zone. Never saved;
// a restored zone keeps the live one.
class AreaSpawnInfo {
public:
    AreaSpawnInfo();
    ~AreaSpawnInfo();

    std::unique_ptr<Grids::GridBorderOutsideOutline> outline;
};

} // namespace Cindral::Dungeon::Interactive
