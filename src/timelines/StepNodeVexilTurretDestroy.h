#pragma once

#include "timelines/StepUnitNoted.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilTurret;
}

namespace Cindral::Dungeon::Timelines {

// Plays the turret's destruction: its death sound, its explosion, the end of its sweep. Notes the object and calls its model when it starts (nothing without
// a model); done at once.
class StepNodeVexilTurretDestroy : public StepUnitNoted {
public:
    explicit StepNodeVexilTurretDestroy(Entities::NodeVexilTurret* node);

    Entities::NodeVexilTurret* GetNode() const { return node; }

protected:
    void Start() override;

private:
    Entities::NodeVexilTurret* node;
};

} // namespace Cindral::Dungeon::Timelines
