#pragma once

#include "timelines/StepHUDINodeMark.h"

namespace Cindral::Dungeon::Timelines {

// Hides the hover mark under a unit; done at once.
class StepHUDINodeUnHover : public StepHUDINodeMark {
public:
    explicit StepHUDINodeUnHover(Entities::INode* node);

protected:
    bool Play(Entities::NodeHUD& hud) override;
};

} // namespace Cindral::Dungeon::Timelines
