#pragma once

#include "timelines/StepUIDungeonEventDialogReward.h"

namespace Cindral::Dungeon::Timelines {

// A position change line.
class StepUIDungeonEventDialogAddRewardPositionUpdate : public StepUIDungeonEventDialogReward {
protected:
    void Fill(UI::UIReward& line) override;
};

} // namespace Cindral::Dungeon::Timelines
