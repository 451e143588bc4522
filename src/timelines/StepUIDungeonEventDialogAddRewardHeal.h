/*
 * Carries a unit and its heal amount from construction to Fill, which the base calls on the new
 * line.
 */
#pragma once

#include "timelines/StepUIDungeonEventDialogReward.h"

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
}

namespace Cindral::Dungeon::Timelines {

// A heal line for one unit.
class StepUIDungeonEventDialogAddRewardHeal : public StepUIDungeonEventDialogReward {
public:
    StepUIDungeonEventDialogAddRewardHeal(Entities::INodeDestroyable* nodeDestroyable, int value) : nodeDestroyable(nodeDestroyable), value(value) {}
    Entities::INodeDestroyable* GetNodeDestroyable() const { return nodeDestroyable; }
    int GetValue() const { return value; }

protected:
    void Fill(UI::UIReward& line) override;

private:
    // Not owned; the unit must still exist when the step starts, because Fill runs a dynamic_cast
    // on it.
    Entities::INodeDestroyable* nodeDestroyable;
    int value;
};

} // namespace Cindral::Dungeon::Timelines
