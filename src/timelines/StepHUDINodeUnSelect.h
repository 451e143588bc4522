#pragma once

#include "timelines/StepUnitNoted.h"

namespace Cindral::Dungeon::Entities {
class INode;
}

namespace Cindral::Dungeon::Timelines {

// Hides the unit's selection marker. Here: it notes the
// object and keeps it; done at once.
class StepHUDINodeUnSelect : public StepUnitNoted {
public:
    explicit StepHUDINodeUnSelect(Entities::INode* node);

    Entities::INode* GetNode() const { return node; }

private:
    Entities::INode* node;
};

} // namespace Cindral::Dungeon::Timelines
