#pragma once

#include "blackbox/Task.h"

#include <glm/vec2.hpp>

namespace Cindral::Dungeon::Entities {
class INodePlayable;
}
namespace Cindral::Dungeon::Exploration {
class Map;
}

namespace Cindral::Dungeon::Exploration::Tasks {

// Places a unit's pointer on the map in a room. Here: it notes the call
// ("TaskMapPointerAdd <x> <y> <unit name>"); the pointer, made from the dungeon interface's
// template, comes with the map movement work.
class TaskMapPointerAdd : public Blackbox::Tasks::Task {
public:
    TaskMapPointerAdd(Map* map, glm::vec2 gridPosition, Entities::INodePlayable* unit)
        : map(map), gridPosition(gridPosition), unit(unit)
    {
    }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    Map* map;
    glm::vec2 gridPosition;
    Entities::INodePlayable* unit;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
