#pragma once

#include "blackbox/TaskItem.h"

#include <glm/vec2.hpp>

#include <string>
#include <utility>

namespace Cindral::Dungeon::Entities {
class INodeControllable;
}

namespace Cindral::Dungeon::Exploration {
class Map;
class NodeDungeonPointer;
}

namespace Cindral::Dungeon::Exploration::Tasks {

// Makes a commander's pointer from the pointer template under the room tile, with a small
// figure of the commander when it has a renderer, sets it up, places it on a free cell of the
// room and refreshes which pointers show. No room tile, commander or usable template: a warning,
// and no pointer.
class TaskMapPointerAdd : public Blackbox::Tasks::TaskItem<Map*> {
public:
    TaskMapPointerAdd(Map* map, glm::vec2 roomPosition, std::string pointer, Entities::INodeControllable* nodeControllable)
        : TaskItem(map), roomPosition(roomPosition), pointer(std::move(pointer)), nodeControllable(nodeControllable)
    {
    }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

    // The pointer made, once the task has run; null when none was.
    NodeDungeonPointer* GetPointer() const { return made; }

    static constexpr float kPreviewScale = 10.0f;

private:
    glm::vec2 roomPosition;
    std::string pointer;
    Entities::INodeControllable* nodeControllable;
    NodeDungeonPointer* made = nullptr;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
