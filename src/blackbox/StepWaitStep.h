#pragma once

#include "blackbox/Step.h"

#include <memory>

namespace Cindral::Dungeon::Blackbox::Steps {

// Done when the awaited step is none or has completed.
class StepWaitStep : public Step {
public:
    explicit StepWaitStep(std::shared_ptr<IStep> step) : step(std::move(step)) {}

    std::string ToString() const override;
    // The step it waits for.
    const std::shared_ptr<IStep>& GetStep() const { return step; }

protected:
    void Start() override {}
    bool Update(float deltaTime) override;
    void End() override {}

private:
    std::shared_ptr<IStep> step;
};

} // namespace Cindral::Dungeon::Blackbox::Steps
