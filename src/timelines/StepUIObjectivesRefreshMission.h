#pragma once

#include "blackbox/Step.h"

#include <memory>

namespace Cindral::Dungeon::Exploration {
class Objective;
}

namespace Cindral::Dungeon::Timelines {

// Refreshes one objective's line of the mission objectives panel; done at once. Here: it keeps
// the objective and changes nothing on screen.
class StepUIObjectivesRefreshMission : public Blackbox::Steps::Step {
public:
    explicit StepUIObjectivesRefreshMission(std::shared_ptr<Exploration::Objective> objective);
    ~StepUIObjectivesRefreshMission() override;

    const std::shared_ptr<Exploration::Objective>& GetObjective() const { return objective; }

protected:
    void Start() override {}
    void End() override {}

private:
    std::shared_ptr<Exploration::Objective> objective;
};

} // namespace Cindral::Dungeon::Timelines
