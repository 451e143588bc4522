#pragma once

#include "timelines/StepUIDungeonEventDialogReward.h"

namespace Cindral::Dungeon::Timelines {

// A cognition line: malus, a loss of points; otherwise a gain.
class StepUIDungeonEventDialogAddRewardCognition : public StepUIDungeonEventDialogReward {
public:
    StepUIDungeonEventDialogAddRewardCognition(int value, bool malus) : value(value), malus(malus) {}
    int GetValue() const { return value; }
    bool GetMalus() const { return malus; }

protected:
    void Fill(UI::UIReward& line) override;

private:
    int value;
    bool malus;
};

} // namespace Cindral::Dungeon::Timelines
