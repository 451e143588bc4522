#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// Stops the four exploration tracks of the mission's sound registry with a 2 s fade
// (SoundLibrary::StopExploMusic), so the next start plays the next track; done at once.
class StepExplorationFmodMusicStop : public Blackbox::Steps::Step {
public:
    StepExplorationFmodMusicStop() { SetInstant(); }

protected:
    void Start() override;
    void End() override {}
};

} // namespace Cindral::Dungeon::Timelines
