#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// Starts the next exploration track of the mission's sound registry; done at once.
class StepExplorationFmodMusicStart : public Blackbox::Steps::Step {
public:
    StepExplorationFmodMusicStart() { SetInstant(); }

protected:
    void Start() override;
    void End() override {}
};

} // namespace Cindral::Dungeon::Timelines
