#pragma once

#include "blackbox/Step.h"
#include "saves/GameStateConfig.h"

namespace Cindral::Dungeon::Timelines {

// Leaves the mission for a top-level state behind the loading screen; the mission's state is
// cleaned once its scenes are unloaded. Done on its first update: the switch goes on without it.
class StepUILoadingGoTo : public Blackbox::Steps::Step {
protected:
    explicit StepUILoadingGoTo(const Boot::GameStateConfig::State& state);

    void Start() override;
    void End() override {}

private:
    const Boot::GameStateConfig::State* state;
};

} // namespace Cindral::Dungeon::Timelines
