#pragma once

#include "blackbox/Step.h"
#include "platform/scene/ObjectRef.h"

namespace Cindral::Dungeon::Exploration {
class RoadTile;
}

namespace Cindral::Dungeon::Timelines {

// Lights a road tile bright (RoadTile::Focus); done at once. No tile, or a tile gone by then, is
// left alone.
class StepRoadTileFocus : public Blackbox::Steps::Step {
public:
    explicit StepRoadTileFocus(Exploration::RoadTile* tile);
    Exploration::RoadTile* GetTile() const { return tile.Get(); }

protected:
    void Start() override;
    void End() override {}

private:
    Brasswick::Engine::ObjectRef<Exploration::RoadTile> tile;
};

} // namespace Cindral::Dungeon::Timelines
