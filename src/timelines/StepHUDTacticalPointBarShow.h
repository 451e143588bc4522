#pragma once

#include "timelines/StepHUDINodeMark.h"

namespace Cindral::Dungeon::Entities {
class INodeTacticalPointCollectable;
}

namespace Cindral::Dungeon::Timelines {

// Shows a cognition source's point bar with the points it held when the step was queued (later
// collections queue their own bar); done at once.
class StepHUDTacticalPointBarShow : public StepHUDINodeMark {
public:
    explicit StepHUDTacticalPointBarShow(Entities::INodeTacticalPointCollectable* collectable);

    int GetTacticalPoint() const { return tacticalPoint; }

protected:
    bool Play(Entities::NodeHUD& hud) override;

private:
    int tacticalPoint;
};

} // namespace Cindral::Dungeon::Timelines
