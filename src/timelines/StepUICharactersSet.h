#pragma once

#include "blackbox/Step.h"

#include <cstddef>
#include <vector>

namespace Cindral::Dungeon::Entities {
class INodePlayable;
}

namespace Cindral::Dungeon::Timelines {

// Sets the units shown in the party panel; done at once. Here: it notes how many.
class StepUICharactersSet : public Blackbox::Steps::Step {
public:
    explicit StepUICharactersSet(std::vector<Entities::INodePlayable*> units);

    // The units to show, in panel order.
    const std::vector<Entities::INodePlayable*>& GetUnits() const { return units; }

protected:
    void Start() override;
    void End() override {}

private:
    std::vector<Entities::INodePlayable*> units;
};

} // namespace Cindral::Dungeon::Timelines
