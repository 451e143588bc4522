#pragma once

#include "blackbox/Step.h"
#include "platform/scene/ObjectRef.h"

namespace Cindral::Dungeon::Exploration {
class RoomTile;
}

namespace Cindral::Dungeon::Timelines {

// Reveals a room tile as visited (RoomTile::Visit); done at once. No tile, or a tile gone by
// then, is left alone.
class StepRoomTileShow : public Blackbox::Steps::Step {
public:
    explicit StepRoomTileShow(Exploration::RoomTile* tile);
    Exploration::RoomTile* GetTile() const { return tile.Get(); }

protected:
    void Start() override;
    void End() override {}

private:
    Brasswick::Engine::ObjectRef<Exploration::RoomTile> tile;
};

} // namespace Cindral::Dungeon::Timelines
