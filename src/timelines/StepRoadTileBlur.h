#pragma once

#include "blackbox/Step.h"
#include "platform/scene/ObjectRef.h"

namespace Cindral::Dungeon::Exploration {
class RoadTile;
}

namespace Cindral::Dungeon::Timelines {

// Dims a road tile (RoadTile::Blur), its surface shown only when the road was walked; done at
// once. No tile, or a tile gone by then, is left alone.
class StepRoadTileBlur : public Blackbox::Steps::Step {
public:
    StepRoadTileBlur(Exploration::RoadTile* tile, bool isVisited);
    Exploration::RoadTile* GetTile() const { return tile.Get(); }
    bool IsVisited() const { return isVisited; }

protected:
    void Start() override;
    void End() override {}

private:
    Brasswick::Engine::ObjectRef<Exploration::RoadTile> tile;
    bool isVisited;
};

} // namespace Cindral::Dungeon::Timelines
