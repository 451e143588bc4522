#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Blackbox::Steps {

// Stops the battle music with the fade when it starts; done at once.
class StepFmodEventInstanceStopBattleMusic : public Step {
public:
    explicit StepFmodEventInstanceStopBattleMusic(float fadeDuration) : fadeDuration(fadeDuration) {}
    float GetFadeDuration() const { return fadeDuration; }

protected:
    void Start() override;
    void End() override {}

private:
    float fadeDuration;
};

} // namespace Cindral::Dungeon::Blackbox::Steps
