#pragma once

#include "entities/INodeDungeonEvent.h"

#include <glm/vec2.hpp>

namespace Cindral::Dungeon::Entities {

// An event on the door between two rooms.
class INodeDungeonEventDoor : public virtual INodeDungeonEvent {
public:
    virtual void Setup(glm::vec2 room1, glm::vec2 room2) = 0;
    virtual glm::vec2 GetRoom1() const = 0;
    virtual glm::vec2 GetRoom2() const = 0;
};

} // namespace Cindral::Dungeon::Entities
