#pragma once

#include <vector>

namespace Cindral::Dungeon::Entities {
class IAreaSpawn;
}

namespace Cindral::Config {

// The spawn zones of the room.
class SearchIAreaSpawnFactory {
public:
    // The registered zones that are not for reinforcements, in registry order.
    static std::vector<Dungeon::Entities::IAreaSpawn*> GetAll();
};

} // namespace Cindral::Config
