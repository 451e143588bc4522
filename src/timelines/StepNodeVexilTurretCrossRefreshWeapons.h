#pragma once

#include "timelines/StepUnitNoted.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilTurretCross;
}

namespace Cindral::Dungeon::Timelines {

// Shows the cross turret's weapons of the sides it has. Notes the object and calls its model when it starts (nothing without
// a model); done at once.
class StepNodeVexilTurretCrossRefreshWeapons : public StepUnitNoted {
public:
    explicit StepNodeVexilTurretCrossRefreshWeapons(Entities::NodeVexilTurretCross* node);

    Entities::NodeVexilTurretCross* GetNode() const { return node; }

protected:
    void Start() override;

private:
    Entities::NodeVexilTurretCross* node;
};

} // namespace Cindral::Dungeon::Timelines
