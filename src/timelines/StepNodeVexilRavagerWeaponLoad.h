#pragma once

#include "timelines/StepUnitNoted.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilRavager;
}

namespace Cindral::Dungeon::Timelines {

// Lights the gun platform's weapon glow as loaded. Here: it notes the unit; done at once.
class StepNodeVexilRavagerWeaponLoad : public StepUnitNoted {
public:
    explicit StepNodeVexilRavagerWeaponLoad(Entities::NodeVexilRavager* node);
    Entities::NodeVexilRavager* GetNode() const { return node; }

private:
    Entities::NodeVexilRavager* node;
};

} // namespace Cindral::Dungeon::Timelines
