#pragma once

#include "entities/Node.h"

#include <memory>

namespace Cindral::Dungeon::Entities {

class NodePlayerData;

// The scene component of one side of a mission; its data names the side's definition.
class NodePlayer : public Node {
public:
    NodePlayer();
    // Leaves the mission's list of sides: it never keeps a side whose scene is gone.
    ~NodePlayer() override;

    std::shared_ptr<NodePlayerData> GetNodePlayerData() const;
    // The faction type of the side's definition; 0 without one.
    int GetFactionType() const;
};

} // namespace Cindral::Dungeon::Entities
