#pragma once

#include "timelines/StepHUDINodeMark.h"

namespace Cindral::Dungeon::Timelines {

// Hides a unit's cognition bar; done at once.
class StepHUDTacticalPointBarHide : public StepHUDINodeMark {
public:
    explicit StepHUDTacticalPointBarHide(Entities::INode* node);

protected:
    bool Play(Entities::NodeHUD& hud) override;
};

} // namespace Cindral::Dungeon::Timelines
