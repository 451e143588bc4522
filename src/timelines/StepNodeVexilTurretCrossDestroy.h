#pragma once

#include "timelines/StepUnitNoted.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilTurretCross;
}

namespace Cindral::Dungeon::Timelines {

// Plays the cross turret's explosion. Notes the object and calls its model when it starts (nothing without
// a model); done at once.
class StepNodeVexilTurretCrossDestroy : public StepUnitNoted {
public:
    explicit StepNodeVexilTurretCrossDestroy(Entities::NodeVexilTurretCross* node);

    Entities::NodeVexilTurretCross* GetNode() const { return node; }

protected:
    void Start() override;

private:
    Entities::NodeVexilTurretCross* node;
};

} // namespace Cindral::Dungeon::Timelines
