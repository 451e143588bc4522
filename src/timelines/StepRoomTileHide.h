#pragma once

#include "blackbox/Step.h"
#include "platform/scene/ObjectRef.h"

namespace Cindral::Dungeon::Exploration {
class RoomTile;
}

namespace Cindral::Dungeon::Timelines {

// Puts a room tile back to its first, unrevealed display (RoomTile::Init); done at once. A tile
// gone by then is left alone.
class StepRoomTileHide : public Blackbox::Steps::Step {
public:
    explicit StepRoomTileHide(Exploration::RoomTile* tile);

protected:
    void Start() override;
    void End() override {}

private:
    Brasswick::Engine::ObjectRef<Exploration::RoomTile> tile;
};

} // namespace Cindral::Dungeon::Timelines
