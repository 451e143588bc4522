#pragma once

#include "helpers/Search.h"

#include <vector>

namespace Cindral::Dungeon::Entities {
class IPlatform;
}

namespace Cindral::Config {

// Every platform, flying or not.
class SearchIPlatformFactory {
public:
    // The live set, walked by slot: an entity that registers or leaves meanwhile never leaves the walk on freed memory (a newcomer may be met or not).
    static SearchView<Dungeon::Entities::IPlatform*> GetAll() { return Search::IPlatforms.GetAll(); }
};

} // namespace Cindral::Config
