#pragma once

#include "timelines/StepUnitNoted.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilTurret;
}

namespace Cindral::Dungeon::Timelines {

// Darkens the turret's model and stops its sweep. Notes the object and calls its model when it starts (nothing without
// a model); done at once.
class StepNodeVexilTurretDisable : public StepUnitNoted {
public:
    explicit StepNodeVexilTurretDisable(Entities::NodeVexilTurret* node);

    Entities::NodeVexilTurret* GetNode() const { return node; }

protected:
    void Start() override;

private:
    Entities::NodeVexilTurret* node;
};

} // namespace Cindral::Dungeon::Timelines
