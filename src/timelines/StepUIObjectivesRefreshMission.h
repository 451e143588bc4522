#pragma once

#include "timelines/StepUIElement.h"

#include <memory>

namespace Cindral::Dungeon::Exploration {
class Objective;
}

namespace Cindral::Dungeon::Timelines {

// Redraws the mission list of the objectives panel, each row from its objective's state; done in
// its first frame. The objective whose change queued it is kept for whoever reads the lane.
class StepUIObjectivesRefreshMission : public StepUIElement {
public:
    explicit StepUIObjectivesRefreshMission(std::shared_ptr<Exploration::Objective> objective);
    ~StepUIObjectivesRefreshMission() override;
    const std::shared_ptr<Exploration::Objective>& GetObjective() const { return objective; }

protected:
    void Start() override;

private:
    std::shared_ptr<Exploration::Objective> objective;
};

} // namespace Cindral::Dungeon::Timelines
