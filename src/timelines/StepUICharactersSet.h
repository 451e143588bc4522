#pragma once

#include "timelines/StepUIElement.h"

#include <utility>
#include <vector>

namespace Cindral::Dungeon::Entities {
class INodePlayable;
}

namespace Cindral::Dungeon::Timelines {

// Sets the units of the party row, in row order; done in the frame it starts.
class StepUICharactersSet : public StepUIElement {
public:
    explicit StepUICharactersSet(std::vector<Entities::INodePlayable*> units) : units(std::move(units)) {}

    // The units, in the order given.
    const std::vector<Entities::INodePlayable*>& GetUnits() const { return units; }

protected:
    void Start() override;

private:
    std::vector<Entities::INodePlayable*> units;
};

} // namespace Cindral::Dungeon::Timelines
