#pragma once

#include "timelines/StepUnitNoted.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilTurret;
}

namespace Cindral::Dungeon::Timelines {

// Stops the turret's idle sweep. Notes the object and calls its model when it starts (nothing without
// a model); done at once.
class StepNodeVexilTurretStopRotate : public StepUnitNoted {
public:
    explicit StepNodeVexilTurretStopRotate(Entities::NodeVexilTurret* node);

    Entities::NodeVexilTurret* GetNode() const { return node; }

protected:
    void Start() override;

private:
    Entities::NodeVexilTurret* node;
};

} // namespace Cindral::Dungeon::Timelines
