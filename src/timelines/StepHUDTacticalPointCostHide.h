#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// Hides cost label number `index` (0 or 1); done at once.
// Here: it notes the call with the index ("StepHUDTacticalPointCostHide 0"); the world HUD comes with the battle
// interface work.
class StepHUDTacticalPointCostHide : public Blackbox::Steps::Step {
public:
    explicit StepHUDTacticalPointCostHide(int index = 0) : index(index) { SetInstant(); }
    StepHUDTacticalPointCostHide& SetIndex(int value)
    {
        index = value;
        return *this;
    }
    int GetIndex() const { return index; }

protected:
    void Start() override;
    void End() override {}

private:
    int index = 0;
};

} // namespace Cindral::Dungeon::Timelines
