#pragma once

#include "timelines/StepUIElement.h"

#include <utility>
#include <vector>

namespace Cindral::Dungeon::Entities {
class INodePlayable;
}

namespace Cindral::Dungeon::Timelines {

// Shows the exploration party bar with those units; done in the frame it starts.
class StepUICharactersExploEnable : public StepUIElement {
public:
    explicit StepUICharactersExploEnable(std::vector<Entities::INodePlayable*> units) : units(std::move(units)) {}

    // The units, in the order given.
    const std::vector<Entities::INodePlayable*>& GetUnits() const { return units; }

protected:
    void Start() override;

private:
    std::vector<Entities::INodePlayable*> units;
};

} // namespace Cindral::Dungeon::Timelines
