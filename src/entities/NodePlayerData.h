#pragma once

#include "entities/NodeData.h"
#include "tasks/interactive/AreaSpawnDataMb.h"

#include <glm/vec2.hpp>

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Entities {

class Player;

// A side's mission data: its definition, the map coordinates of its current room and the rooms
// it has entered.
class NodePlayerData : public NodeData {
public:
    std::shared_ptr<Player> player;
    // The hub currency collected in this mission.
    int resourceData = 0;
    glm::vec2 room{0.0f};
    // The 2D positions of the rooms entered, each once.
    std::vector<glm::vec2> visitedRooms;
    // The start position of the expansion campaign's next room.
    Interactive::AreaSpawnDataMb::START_POSITION dlcSchismarStartPosition =
        Interactive::AreaSpawnDataMb::START_POSITION::START_POSITION_1;

    bool HasVisited(glm::vec2 position) const;
    // Adds the position unless it is already there.
    void Visit(glm::vec2 position);

    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Entities
