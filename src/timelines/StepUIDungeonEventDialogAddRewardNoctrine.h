#pragma once

#include "timelines/StepUIDungeonEventDialogReward.h"

namespace Cindral::Dungeon::Timelines {

// A currency line (a loss in red); the gain also flies to the screen's currency counter when
// it has one.
class StepUIDungeonEventDialogAddRewardNoctrine : public StepUIDungeonEventDialogReward {
public:
    explicit StepUIDungeonEventDialogAddRewardNoctrine(int value) : value(value) {}
    int GetValue() const { return value; }

protected:
    void Fill(UI::UIReward& line) override;

private:
    int value;
};

} // namespace Cindral::Dungeon::Timelines
