#pragma once

#include "timelines/StepUnitNoted.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilTurret;
}

namespace Cindral::Dungeon::Timelines {

// Starts the turret's idle sweep. Notes the object and calls its model when it starts (nothing without
// a model); done at once.
class StepNodeVexilTurretStartRotate : public StepUnitNoted {
public:
    explicit StepNodeVexilTurretStartRotate(Entities::NodeVexilTurret* node);

    Entities::NodeVexilTurret* GetNode() const { return node; }

protected:
    void Start() override;

private:
    Entities::NodeVexilTurret* node;
};

} // namespace Cindral::Dungeon::Timelines
