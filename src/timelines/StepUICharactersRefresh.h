#pragma once

#include "blackbox/Step.h"

#include <string>

namespace Cindral::Dungeon::Entities {
class INodePlayable;
}

namespace Cindral::Dungeon::Timelines {

// Refreshes the unit's portrait in the character bar; done at once. Here: it notes the unit ("StepUICharactersRefresh Aldren"); the world HUD
// and the scene parts come with the battle interface work.
class StepUICharactersRefresh : public Blackbox::Steps::Step {
public:
    explicit StepUICharactersRefresh(Entities::INodePlayable* unit);

    Entities::INodePlayable* GetUnit() const { return unit; }

protected:
    void Start() override;
    void End() override {}

private:
    Entities::INodePlayable* unit;
    // Taken when queued: the unit may be gone by the time the step plays.
    std::string unitName;
};

} // namespace Cindral::Dungeon::Timelines
