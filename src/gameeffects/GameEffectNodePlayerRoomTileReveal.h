#pragma once

#include "blackbox/GameEffectItem.h"

namespace Cindral::Dungeon::Entities {
class NodePlayer;
}
namespace Cindral::Dungeon::Exploration {
class RoomTile;
}

namespace Cindral::Dungeon::Blackbox::GameEffects {

// Reveals the event of a room tile on the map. The side is carried for the caller's sake
// only.
class GameEffectNodePlayerRoomTileReveal : public GameEffectItem<Entities::NodePlayer*> {
public:
    GameEffectNodePlayerRoomTileReveal(Entities::NodePlayer* item, Exploration::RoomTile* roomTile)
        : GameEffectItem(item), roomTile(roomTile)
    {
    }

    void Apply() override;

private:
    Exploration::RoomTile* roomTile;
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
