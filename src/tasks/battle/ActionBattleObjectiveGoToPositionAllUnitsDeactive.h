#pragma once

#include "blackbox/Action.h"

#include <memory>

namespace Cindral::Hub {
class ObjectiveGoToPositionAllUnits;
}

namespace Cindral::Dungeon::Battle::Actions {

// Hides the markers on the exit area of the objective. Here: it notes its run
// ("ActionBattleObjectiveGoToPositionAllUnitsDeactive") and hides no marker.
class ActionBattleObjectiveGoToPositionAllUnitsDeactive : public Blackbox::Actions::Action {
public:
    explicit ActionBattleObjectiveGoToPositionAllUnitsDeactive(std::shared_ptr<Hub::ObjectiveGoToPositionAllUnits> objective);

    const std::shared_ptr<Hub::ObjectiveGoToPositionAllUnits>& GetObjective() const { return objective; }

    void ManageGameEffects() override;
    void ManageSteps() override {}

private:
    std::shared_ptr<Hub::ObjectiveGoToPositionAllUnits> objective;
};

} // namespace Cindral::Dungeon::Battle::Actions
