#pragma once

#include "timelines/StepUIDungeonEventDialogReward.h"

namespace Cindral::Dungeon::Timelines {

// An objective change line.
class StepUIDungeonEventDialogAddRewardObjectiveUpdate : public StepUIDungeonEventDialogReward {
protected:
    void Fill(UI::UIReward& line) override;
};

} // namespace Cindral::Dungeon::Timelines
