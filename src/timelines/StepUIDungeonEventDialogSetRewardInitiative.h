#pragma once

#include "timelines/StepUIDungeonEventDialogReward.h"

namespace Cindral::Dungeon::Timelines {

// An initiative line: malus, the enemy's initiative rises (in red); otherwise it drops (in white).
class StepUIDungeonEventDialogSetRewardInitiative : public StepUIDungeonEventDialogReward {
public:
    StepUIDungeonEventDialogSetRewardInitiative(int value, bool malus) : value(value), malus(malus) {}
    int GetValue() const { return value; }
    bool GetMalus() const { return malus; }

protected:
    void Fill(UI::UIReward& line) override;

private:
    int value;
    bool malus;
};

} // namespace Cindral::Dungeon::Timelines
