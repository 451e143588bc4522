#pragma once

#include "timelines/StepNoted.h"

#include <string>

namespace Cindral::Dungeon::Entities {
class INode;
}

namespace Cindral::Dungeon::Timelines {

// Base of the steps about one unit that only note their call: done at once, each notes
// "<step class> <unit>" when it plays. The unit's name is taken when the step is queued: the unit
// may be gone by the time it plays.
class StepUnitNoted : public StepNoted {
protected:
    StepUnitNoted(const std::string& stepClass, Entities::INode* unit);
};

} // namespace Cindral::Dungeon::Timelines
