#pragma once

#include "timelines/StepNoted.h"

#include <string>
#include <utility>
#include <vector>

namespace Cindral::Dungeon::Entities {
class INodePlayable;
}

namespace Cindral::Dungeon::Timelines {

// Enables the party panel's exploration use for those units; done at once. Here: it notes the call
// ("StepUICharactersExploEnable <count>").
class StepUICharactersExploEnable : public StepNoted {
public:
    explicit StepUICharactersExploEnable(std::vector<Entities::INodePlayable*> units)
        : StepNoted("StepUICharactersExploEnable " + std::to_string(units.size())), units(std::move(units))
    {
    }
    const std::vector<Entities::INodePlayable*>& GetUnits() const { return units; }

private:
    std::vector<Entities::INodePlayable*> units;
};

} // namespace Cindral::Dungeon::Timelines
