#pragma once

#include "tasks/battle/ActionBattleObjectiveMarks.h"

#include <memory>

namespace Cindral::Hub {
class ObjectiveGoToPositionAllUnits;
}

namespace Cindral::Dungeon::Battle::Actions {

// Takes down the outlines and labels the objective's active action put up, and those of
// every zone of the exit area.
class ActionBattleObjectiveGoToPositionAllUnitsDeactive : public ActionBattleObjectiveMarks {
public:
    explicit ActionBattleObjectiveGoToPositionAllUnitsDeactive(std::shared_ptr<Hub::ObjectiveGoToPositionAllUnits> objective);

    const std::shared_ptr<Hub::ObjectiveGoToPositionAllUnits>& GetObjective() const { return objective; }

    void ManageSteps() override;

private:
    std::shared_ptr<Hub::ObjectiveGoToPositionAllUnits> objective;
};

} // namespace Cindral::Dungeon::Battle::Actions
