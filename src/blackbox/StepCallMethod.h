#pragma once

#include "blackbox/Step.h"

#include <functional>

namespace Cindral::Dungeon::Blackbox::Steps {

// Calls its method at start, then lasts its own wait time.
class StepCallMethod : public Step {
public:
    StepCallMethod(std::function<void()> method, float waitTime)
        : method(std::move(method)), waitTime(waitTime)
    {
    }

protected:
    void Start() override;
    bool Update(float deltaTime) override;
    void End() override {}

private:
    std::function<void()> method;
    // Its own wait, counted apart from the base timing.
    float waitTime;
    float currentWaitTime = 0.0f;
};

} // namespace Cindral::Dungeon::Blackbox::Steps
