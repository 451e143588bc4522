#pragma once

#include "timelines/StepUIDungeonEventDialogReward.h"

namespace Cindral::Dungeon::Timelines {

// A damage line for the whole squad.
class StepUIDungeonEventDialogAddRewardDamageAll : public StepUIDungeonEventDialogReward {
public:
    explicit StepUIDungeonEventDialogAddRewardDamageAll(int value) : value(value) {}
    int GetValue() const { return value; }

protected:
    void Fill(UI::UIReward& line) override;

private:
    int value;
};

} // namespace Cindral::Dungeon::Timelines
