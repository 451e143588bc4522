#pragma once

#include "timelines/StepUnitNoted.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilRavagerHeavy;
}

namespace Cindral::Dungeon::Timelines {

// Lights the heavy gun platform's weapon glow as loaded. Here: it notes the unit; done at once.
class StepNodeVexilRavagerHeavyWeaponLoad : public StepUnitNoted {
public:
    explicit StepNodeVexilRavagerHeavyWeaponLoad(Entities::NodeVexilRavagerHeavy* node);
    Entities::NodeVexilRavagerHeavy* GetNode() const { return node; }

private:
    Entities::NodeVexilRavagerHeavy* node;
};

} // namespace Cindral::Dungeon::Timelines
