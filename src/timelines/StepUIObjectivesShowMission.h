#pragma once

#include "timelines/StepUIElement.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Exploration {
class Objective;
}

namespace Cindral::Dungeon::Timelines {

// Fills the mission list of the objectives panel with the mission's objectives and shows it;
// done in its first frame.
class StepUIObjectivesShowMission : public StepUIElement {
public:
    explicit StepUIObjectivesShowMission(std::vector<std::shared_ptr<Exploration::Objective>> objectives);
    ~StepUIObjectivesShowMission() override;
    const std::vector<std::shared_ptr<Exploration::Objective>>& GetObjectives() const { return objectives; }

protected:
    void Start() override;

private:
    std::vector<std::shared_ptr<Exploration::Objective>> objectives;
};

} // namespace Cindral::Dungeon::Timelines
