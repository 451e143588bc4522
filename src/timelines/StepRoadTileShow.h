#pragma once

#include "blackbox/Step.h"
#include "platform/scene/ObjectRef.h"
#include "timelines/StepSubjectMissing.h"

namespace Cindral::Dungeon::Exploration {
class RoadTile;
}

namespace Cindral::Dungeon::Timelines {

// Puts a road tile on the map: activates the road's scene object. Done in its first frame; a
// tile gone by then is one error and done on the next frame. The scale flag is not used.
class StepRoadTileShow : public Blackbox::Steps::Step {
public:
    explicit StepRoadTileShow(Exploration::RoadTile* tile, bool scale = false);
    Exploration::RoadTile* GetTile() const { return tile.Get(); }

protected:
    void Start() override;
    bool Update(float deltaTime) override;
    void End() override {}

private:
    Brasswick::Engine::ObjectRef<Exploration::RoadTile> tile;
    StepSubjectMissing missing;
};

} // namespace Cindral::Dungeon::Timelines
