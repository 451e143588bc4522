#pragma once

#include "platform/scene/ObjectRef.h"
#include "timelines/StepUnitNoted.h"

namespace Cindral::Dungeon::Entities {
class NodeBarrierWall;
}

namespace Cindral::Dungeon::Timelines {

// Shows a barrier wall's laser switching off (NodeBarrierWall::Disable); done at once. It notes
// "StepNodeBarrierWallDisable <node>"; a barrier wall gone by then shows nothing.
class StepNodeBarrierWallDisable : public StepUnitNoted {
public:
    explicit StepNodeBarrierWallDisable(Entities::NodeBarrierWall* node);

protected:
    void Start() override;

private:
    Brasswick::Engine::ObjectRef<Entities::NodeBarrierWall> node;
};

} // namespace Cindral::Dungeon::Timelines
