#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Blackbox::Steps {

// Starts the next pre-battle track of the mission's sound registry (the two alternate, each
// fading in over 10 s) when it starts; done at once. Without a registry, one warning and nothing else.
class StepFmodEventInstanceStartMusicPreparationFight : public Step {
protected:
    void Start() override;
    void End() override {}
};

} // namespace Cindral::Dungeon::Blackbox::Steps
