#pragma once

#include "timelines/StepUnitNoted.h"

namespace Cindral::Dungeon::Entities {
class NodeAshbaradPillar;
}

namespace Cindral::Dungeon::Timelines {

// Shows the pillar's model in its broken state. Here: it notes the
// object and keeps it; done at once.
class StepNodeAshbaradPillarDestroy : public StepUnitNoted {
public:
    explicit StepNodeAshbaradPillarDestroy(Entities::NodeAshbaradPillar* node);

    Entities::NodeAshbaradPillar* GetNode() const { return node; }

private:
    Entities::NodeAshbaradPillar* node;
};

} // namespace Cindral::Dungeon::Timelines
