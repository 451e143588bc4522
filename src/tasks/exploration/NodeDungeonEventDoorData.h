#pragma once

#include "tasks/exploration/NodeDungeonEventData.h"

namespace Cindral::Dungeon::Exploration {

// The record of the event node on a door, leading from its first room to its second.
class NodeDungeonEventDoorData : public NodeDungeonEventData {
public:
    // Grid positions of the room the door leads from and of the one it leads to.
    glm::vec2 room1{0.0f};
    glm::vec2 room2{0.0f};

    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Exploration
