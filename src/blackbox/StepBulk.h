#pragma once

#include "blackbox/Step.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Blackbox::Steps {

// Plays several steps as one: only their Start, Update and End are used (their own timing and
// callbacks are not); done when every sub-step reports done in the same frame.
class StepBulk : public Step {
public:
    StepBulk& AddStep(std::shared_ptr<Step> step);
    const std::vector<std::shared_ptr<Step>>& GetSubSteps() const { return subSteps; }

protected:
    void Start() override;
    bool Update(float deltaTime) override;
    void End() override;

private:
    std::vector<std::shared_ptr<Step>> subSteps;
};

} // namespace Cindral::Dungeon::Blackbox::Steps
