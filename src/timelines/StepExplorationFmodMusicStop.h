#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// Stops the exploration music; done at once. Here: it notes the call
// ("StepExplorationFmodMusicStop").
class StepExplorationFmodMusicStop : public Blackbox::Steps::Step {
public:
    StepExplorationFmodMusicStop() { SetInstant(); }

protected:
    void Start() override;
    void End() override {}
};

} // namespace Cindral::Dungeon::Timelines
