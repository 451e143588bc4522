#pragma once

#include "blackbox/Step.h"
#include "framework/Platform/PlatformAchievement.h"

namespace Cindral::Dungeon::Blackbox::Steps {

// Asks the active platform service to unlock an achievement when it starts (the service
// decides whether it may); done at once.
class StepUnlockAchievement : public Step {
public:
    explicit StepUnlockAchievement(Brasswick::Platform::PlatformAchievement achievement);

protected:
    void Start() override;
    void End() override {}

private:
    Brasswick::Platform::PlatformAchievement achievement;
};

} // namespace Cindral::Dungeon::Blackbox::Steps
