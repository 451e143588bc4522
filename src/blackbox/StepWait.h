#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Blackbox::Steps {

// Holds its sub-lane for a number of seconds.
class StepWait : public Step {
public:
    explicit StepWait(float waitTime) : waitTime(waitTime) {}

    float GetSeconds() const { return waitTime; }

protected:
    void Start() override {}
    bool Update(float deltaTime) override;
    void End() override {}

private:
    float waitTime;
    float currentWaitTime = 0.0f;
};

} // namespace Cindral::Dungeon::Blackbox::Steps
