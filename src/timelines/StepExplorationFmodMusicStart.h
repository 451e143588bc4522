#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// Starts the exploration music; done at once. Here: it notes the call; the exploration music
// comes with the exploration work.
class StepExplorationFmodMusicStart : public Blackbox::Steps::Step {
public:
    StepExplorationFmodMusicStart() { SetInstant(); }

protected:
    void Start() override;
    void End() override {}
};

} // namespace Cindral::Dungeon::Timelines
