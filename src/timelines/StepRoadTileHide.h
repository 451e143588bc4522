#pragma once

#include "blackbox/Step.h"
#include "platform/scene/ObjectRef.h"

namespace Cindral::Dungeon::Exploration {
class RoadTile;
}

namespace Cindral::Dungeon::Timelines {

// A road leaves the map as it is: the step changes nothing and is done in its first frame.
class StepRoadTileHide : public Blackbox::Steps::Step {
public:
    explicit StepRoadTileHide(Exploration::RoadTile* tile);
    Exploration::RoadTile* GetTile() const { return tile.Get(); }

protected:
    void Start() override {}
    void End() override {}

private:
    Brasswick::Engine::ObjectRef<Exploration::RoadTile> tile;
};

} // namespace Cindral::Dungeon::Timelines
