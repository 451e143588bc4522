#pragma once

#include "platform/serialization/Serializable.h"
#include "tasks/exploration/RoomAroundTile.h"

#include <glm/vec2.hpp>

namespace Cindral::Dungeon::Exploration {

class RoomTile;

// One road of the exploration map between two room tiles. Saved: the two end points of the
// room graph's edge and the side each room is left or entered by; the rooms are run-time links.
class RoomConnection : public Brasswick::Engine::Serializable {
public:
    using DIRECTION = RoomAroundTile::DIRECTION;

    RoomConnection() = default;
    RoomConnection(RoomTile* room1, DIRECTION room1Direction, RoomTile* room2, DIRECTION room2Direction)
        : room1(room1), room1Direction(room1Direction), room2(room2), room2Direction(room2Direction)
    {
    }

    RoomTile* room1 = nullptr;
    glm::vec2 baseStart{0.0f};
    DIRECTION room1Direction = DIRECTION::LEFT;
    RoomTile* room2 = nullptr;
    glm::vec2 baseEnd{0.0f};
    DIRECTION room2Direction = DIRECTION::LEFT;

    void SetBaseStart(glm::vec2 value) { baseStart = value; }
    glm::vec2 GetBaseStart() const { return baseStart; }
    void SetBaseEnd(glm::vec2 value) { baseEnd = value; }
    glm::vec2 GetBaseEnd() const { return baseEnd; }
    RoomTile* GetRoom1() const { return room1; }
    RoomTile* GetRoom2() const { return room2; }
    DIRECTION GetRoom1Direction() const { return room1Direction; }
    DIRECTION GetRoom2Direction() const { return room2Direction; }

    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Exploration
