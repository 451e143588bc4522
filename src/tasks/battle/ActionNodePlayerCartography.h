#pragma once

#include "blackbox/ActionItem.h"

#include <utility>
#include <vector>

namespace Cindral::Dungeon::Entities {
class NodePlayer;
}
namespace Cindral::Dungeon::Exploration {
class RoomTile;
}

namespace Cindral::Dungeon::Battle::Actions {

// Reveals the event of every room tile listed, in order, at once. Queues no steps.
class ActionNodePlayerCartography : public Blackbox::Actions::ActionItem<Entities::NodePlayer*> {
public:
    ActionNodePlayerCartography(Entities::NodePlayer* side, std::vector<Exploration::RoomTile*> roomTiles)
        : ActionItem(side), roomTiles(std::move(roomTiles))
    {
    }

    void ManageGameEffects() override;
    void ManageSteps() override {}

private:
    std::vector<Exploration::RoomTile*> roomTiles;
};

} // namespace Cindral::Dungeon::Battle::Actions
