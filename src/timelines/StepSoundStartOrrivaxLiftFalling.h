#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Blackbox::Steps {

// Starts the boss lift's falling ambience of the mission's sound registry (the current ambience
// fades out) when it starts; done at once. Without a registry, one warning and nothing else.
class StepSoundStartOrrivaxLiftFalling : public Step {
protected:
    void Start() override;
    void End() override {}
};

} // namespace Cindral::Dungeon::Blackbox::Steps
