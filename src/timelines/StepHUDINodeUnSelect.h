#pragma once

#include "timelines/StepHUDINodeMark.h"

namespace Cindral::Dungeon::Timelines {

// Hides the selection mark under a unit; done at once.
class StepHUDINodeUnSelect : public StepHUDINodeMark {
public:
    explicit StepHUDINodeUnSelect(Entities::INode* node);

protected:
    bool Play(Entities::NodeHUD& hud) override;
};

} // namespace Cindral::Dungeon::Timelines
