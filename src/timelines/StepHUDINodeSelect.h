#pragma once

#include "timelines/StepHUDINodeMark.h"

namespace Cindral::Dungeon::Timelines {

// Shows the selection mark under a unit; done at once.
class StepHUDINodeSelect : public StepHUDINodeMark {
public:
    explicit StepHUDINodeSelect(Entities::INode* node);

protected:
    bool Play(Entities::NodeHUD& hud) override;
};

} // namespace Cindral::Dungeon::Timelines
