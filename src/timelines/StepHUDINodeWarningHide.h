#pragma once

#include "timelines/StepHUDINodeMark.h"

namespace Cindral::Dungeon::Timelines {

// Hides the warning mark over a unit; done at once.
class StepHUDINodeWarningHide : public StepHUDINodeMark {
public:
    explicit StepHUDINodeWarningHide(Entities::INode* node);

protected:
    bool Play(Entities::NodeHUD& hud) override;
};

} // namespace Cindral::Dungeon::Timelines
