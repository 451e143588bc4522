#pragma once

#include "blackbox/Step.h"

#include <string>

namespace Cindral::Dungeon::Entities {
class INodeBuffable;
}

namespace Cindral::Dungeon::Timelines {

// Refreshes the buff icons over a unit; done at once. Here: it notes the unit ("StepINodeBuffableRefresh Aldren"); the world HUD
// and the scene parts come with the battle interface work.
class StepINodeBuffableRefresh : public Blackbox::Steps::Step {
public:
    explicit StepINodeBuffableRefresh(Entities::INodeBuffable* unit);

    Entities::INodeBuffable* GetUnit() const { return unit; }

protected:
    void Start() override;
    void End() override {}

private:
    Entities::INodeBuffable* unit;
    // Taken when queued: the unit may be gone by the time the step plays.
    std::string unitName;
};

} // namespace Cindral::Dungeon::Timelines
