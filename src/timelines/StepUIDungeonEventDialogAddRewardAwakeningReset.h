#pragma once

#include "timelines/StepUIDungeonEventDialogReward.h"

namespace Cindral::Dungeon::Timelines {

// An awakening reset line.
class StepUIDungeonEventDialogAddRewardAwakeningReset : public StepUIDungeonEventDialogReward {
protected:
    void Fill(UI::UIReward& line) override;
};

} // namespace Cindral::Dungeon::Timelines
