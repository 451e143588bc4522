#pragma once

#include "blackbox/Step.h"

#include <string>

namespace Cindral::Dungeon::Entities {
class INodeBuffable;
}

namespace Cindral::Dungeon::Timelines {

// Removes every buff icon from the unit's buff bar; done at once. Here: it notes the unit.
class StepINodeBuffableRemoveAll : public Blackbox::Steps::Step {
public:
    explicit StepINodeBuffableRemoveAll(Entities::INodeBuffable* unit);

protected:
    void Start() override;
    void End() override {}

private:
    // Taken when queued: the unit may be gone by the time the step plays.
    std::string unitName;
};

} // namespace Cindral::Dungeon::Timelines
