#pragma once

#include "timelines/StepHUDMark.h"
#include "timelines/UnitLifeBar.h"

#include <string>

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
}

namespace Cindral::Dungeon::Timelines {

// Shows how far a knocked-out unit has come towards its reanimation on its life bar: the turns
// left out of the delay (the gauge at current / total, never below a tenth); done at once.
class StepHUDINodeDestroyableHealthSetRegeneratePercent : public StepHUDMark {
public:
    StepHUDINodeDestroyableHealthSetRegeneratePercent(Entities::INodeDestroyable* unit, int current, int total);

    const std::string& GetUnitName() const { return unitName; }
    int GetCurrent() const { return current; }
    int GetTotal() const { return total; }

protected:
    void Start() override;

private:
    UnitLifeBar bar;
    std::string unitName;
    int current;
    int total;
};

} // namespace Cindral::Dungeon::Timelines
