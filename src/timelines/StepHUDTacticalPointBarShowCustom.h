#pragma once

#include "timelines/StepNoted.h"

namespace Cindral::Dungeon::Entities {
class INode;
}

namespace Cindral::Dungeon::Timelines {

// Shows a cognition bar over any unit with the given value, not the unit's own points; done at
// once. Here: it notes "StepHUDTacticalPointBarShowCustom <unit> <value>".
class StepHUDTacticalPointBarShowCustom : public StepNoted {
public:
    StepHUDTacticalPointBarShowCustom(Entities::INode* node, int value);

    int GetValue() const { return value; }

private:
    int value;
};

} // namespace Cindral::Dungeon::Timelines
