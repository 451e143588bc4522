#pragma once

#include "timelines/StepHUDINodeMark.h"

namespace Cindral::Dungeon::Timelines {

// Shows the hover mark under a unit and plays the rollover sound; done at once.
class StepHUDINodeHover : public StepHUDINodeMark {
public:
    explicit StepHUDINodeHover(Entities::INode* node);

protected:
    bool Play(Entities::NodeHUD& hud) override;
};

} // namespace Cindral::Dungeon::Timelines
