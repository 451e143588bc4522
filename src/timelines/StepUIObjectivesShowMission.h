#pragma once

#include "blackbox/Step.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Exploration {
class Objective;
}

namespace Cindral::Dungeon::Timelines {

// Shows the mission's objectives panel; done at once. Here: it notes how many objectives.
class StepUIObjectivesShowMission : public Blackbox::Steps::Step {
public:
    explicit StepUIObjectivesShowMission(std::vector<std::shared_ptr<Exploration::Objective>> objectives);

protected:
    void Start() override;
    void End() override {}

private:
    std::vector<std::shared_ptr<Exploration::Objective>> objectives;
};

} // namespace Cindral::Dungeon::Timelines
