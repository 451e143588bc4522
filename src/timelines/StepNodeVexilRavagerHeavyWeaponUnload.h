#pragma once

#include "timelines/StepUnitNoted.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilRavagerHeavy;
}

namespace Cindral::Dungeon::Timelines {

// Fades the heavy gun platform's weapon glow down and stops its weapon particles. Here: it notes the
// object and keeps it; done at once.
class StepNodeVexilRavagerHeavyWeaponUnload : public StepUnitNoted {
public:
    explicit StepNodeVexilRavagerHeavyWeaponUnload(Entities::NodeVexilRavagerHeavy* node);

    Entities::NodeVexilRavagerHeavy* GetNode() const { return node; }

private:
    Entities::NodeVexilRavagerHeavy* node;
};

} // namespace Cindral::Dungeon::Timelines
