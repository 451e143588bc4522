#pragma once

#include "helpers/Search.h"

#include <vector>

namespace Cindral::Dungeon::Entities {
class NodeBarrier;
}

namespace Cindral::Config {

// The laser barriers.
class SearchNodeBarrierFactory {
public:
    // The live set, walked by slot: an entity that registers or leaves meanwhile never leaves the walk on freed memory (a newcomer may be met or not).
    static SearchView<Dungeon::Entities::NodeBarrier*> GetAll() { return Search::NodeBarriers.GetAll(); }
};

} // namespace Cindral::Config
