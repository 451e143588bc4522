#pragma once

#include "timelines/StepUnitNoted.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilTurretCross;
}

namespace Cindral::Dungeon::Timelines {

// Lights the cross turret's model. Notes the object and calls its model when it starts (nothing without
// a model); done at once.
class StepNodeVexilTurretCrossEnable : public StepUnitNoted {
public:
    explicit StepNodeVexilTurretCrossEnable(Entities::NodeVexilTurretCross* node);

    Entities::NodeVexilTurretCross* GetNode() const { return node; }

protected:
    void Start() override;

private:
    Entities::NodeVexilTurretCross* node;
};

} // namespace Cindral::Dungeon::Timelines
