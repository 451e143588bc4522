#pragma once

#include "timelines/StepUnitNoted.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilRavager;
}

namespace Cindral::Dungeon::Timelines {

// Fades the gun platform's weapon glow down and stops its weapon particles. Here: it notes the
// object and keeps it; done at once.
class StepNodeVexilRavagerWeaponUnload : public StepUnitNoted {
public:
    explicit StepNodeVexilRavagerWeaponUnload(Entities::NodeVexilRavager* node);

    Entities::NodeVexilRavager* GetNode() const { return node; }

private:
    Entities::NodeVexilRavager* node;
};

} // namespace Cindral::Dungeon::Timelines
