#pragma once

namespace Cindral::Dungeon::Entities {
class NodeBarrierWall;
}

namespace Cindral::Config {

class SearchNodeBarrierWallConstraints {
public:
    // The wall is switched on; false for null or a wall without a record.
    static bool IsEnable(Dungeon::Entities::NodeBarrierWall* wall);
};

} // namespace Cindral::Config
