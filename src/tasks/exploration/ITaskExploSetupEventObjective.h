#pragma once

#include <memory>

namespace Cindral::Hub {
class Mission;
}

namespace Cindral::Dungeon::Exploration {
class Map;
}

namespace Cindral::Dungeon::Exploration::Tasks {

// What the map generation needs of an objective's event task: the map and the mission to place
// the events in, and afterwards whether placing failed (the generation then starts over).
class ITaskExploSetupEventObjective {
public:
    virtual ~ITaskExploSetupEventObjective() = default;
    virtual void SetMap(Map* map) = 0;
    virtual void SetMission(std::shared_ptr<Hub::Mission> mission) = 0;
    virtual bool Fail() const = 0;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
