#pragma once

#include "helpers/Search.h"

#include <vector>

namespace Cindral::Dungeon::Entities {
class NodeBarrierWall;
}

namespace Cindral::Config {

// The barrier walls.
class SearchNodeBarrierWallFactory {
public:
    // The live set, walked by slot: an entity that registers or leaves meanwhile never leaves the walk on freed memory (a newcomer may be met or not).
    static SearchView<Dungeon::Entities::NodeBarrierWall*> GetAll() { return Search::NodeBarrierWalls.GetAll(); }
};

} // namespace Cindral::Config
