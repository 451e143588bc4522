#pragma once

#include "timelines/StepUIDungeonEventDialogReward.h"

namespace Cindral::Dungeon::Timelines {

// A heal line for the whole squad.
class StepUIDungeonEventDialogAddRewardHealAll : public StepUIDungeonEventDialogReward {
public:
    explicit StepUIDungeonEventDialogAddRewardHealAll(int value) : value(value) {}
    int GetValue() const { return value; }

protected:
    void Fill(UI::UIReward& line) override;

private:
    int value;
};

} // namespace Cindral::Dungeon::Timelines
