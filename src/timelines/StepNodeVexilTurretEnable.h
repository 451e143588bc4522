#pragma once

#include "timelines/StepUnitNoted.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilTurret;
}

namespace Cindral::Dungeon::Timelines {

// Lights the turret's model and starts its sweep. Notes the object and calls its model when it starts (nothing without
// a model); done at once.
class StepNodeVexilTurretEnable : public StepUnitNoted {
public:
    explicit StepNodeVexilTurretEnable(Entities::NodeVexilTurret* node);

    Entities::NodeVexilTurret* GetNode() const { return node; }

protected:
    void Start() override;

private:
    Entities::NodeVexilTurret* node;
};

} // namespace Cindral::Dungeon::Timelines
