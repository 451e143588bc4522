#pragma once

#include "timelines/StepUnitNoted.h"

namespace Cindral::Dungeon::Entities {
class NodeGenerator;
}

namespace Cindral::Dungeon::Timelines {

// Shows the shield generator's model in its broken state. Here: it notes the
// object and keeps it; done at once.
class StepNodeGeneratorDestroy : public StepUnitNoted {
public:
    explicit StepNodeGeneratorDestroy(Entities::NodeGenerator* node);

    Entities::NodeGenerator* GetNode() const { return node; }

private:
    Entities::NodeGenerator* node;
};

} // namespace Cindral::Dungeon::Timelines
