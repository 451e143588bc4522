/*
 * Carries a unit kind and a kill count from construction to the Fill call on the new line.
 */
#pragma once

#include "timelines/StepUIDungeonEventDialogReward.h"
#include "entities/EntityDataBase.h"

namespace Cindral::Dungeon::Timelines {

// A line of targets killed, by kind of unit.
class StepUIDungeonEventDialogAddRewardTargetKill : public StepUIDungeonEventDialogReward {
public:
    StepUIDungeonEventDialogAddRewardTargetKill(Entities::EntityDataBase::TYPE targetType, int number) : targetType(targetType), number(number) {}
    Entities::EntityDataBase::TYPE GetTargetType() const { return targetType; }
    int GetNumber() const { return number; }

protected:
    void Fill(UI::UIReward& line) override;

private:
    // A type nested in EntityDataBase, so that class must be included, not just forward-declared.
    Entities::EntityDataBase::TYPE targetType;
    int number;
};

} // namespace Cindral::Dungeon::Timelines
