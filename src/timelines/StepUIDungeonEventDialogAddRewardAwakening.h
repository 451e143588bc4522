#pragma once

#include "timelines/StepUIDungeonEventDialogReward.h"

namespace Cindral::Dungeon::Timelines {

// An awakening line: malus, a rise of the gauge; otherwise a drop.
class StepUIDungeonEventDialogAddRewardAwakening : public StepUIDungeonEventDialogReward {
public:
    StepUIDungeonEventDialogAddRewardAwakening(int value, bool malus) : value(value), malus(malus) {}
    int GetValue() const { return value; }
    bool GetMalus() const { return malus; }

protected:
    void Fill(UI::UIReward& line) override;

private:
    int value;
    bool malus;
};

} // namespace Cindral::Dungeon::Timelines
