#pragma once

#include "timelines/StepHUDINodeMark.h"

namespace Cindral::Dungeon::Timelines {

// Shows the warning mark over a unit; done at once.
class StepHUDINodeWarningShow : public StepHUDINodeMark {
public:
    explicit StepHUDINodeWarningShow(Entities::INode* node);

protected:
    bool Play(Entities::NodeHUD& hud) override;
};

} // namespace Cindral::Dungeon::Timelines
