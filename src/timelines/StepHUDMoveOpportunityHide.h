#pragma once

#include "timelines/StepHUDWorldMark.h"

namespace Cindral::Dungeon::Timelines {

// Hides move-opportunity mark number `index` of the world HUD; done at once.
class StepHUDMoveOpportunityHide : public StepHUDWorldMark {
public:
    StepHUDMoveOpportunityHide();

    StepHUDMoveOpportunityHide& SetIndex(int value)
    {
        index = value;
        return *this;
    }

protected:
    bool Play(Entities::NodeHUD& world) override;
};

} // namespace Cindral::Dungeon::Timelines
