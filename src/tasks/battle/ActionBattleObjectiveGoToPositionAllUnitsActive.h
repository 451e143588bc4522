#pragma once

#include "tasks/battle/ActionBattleObjectiveMarks.h"

#include <memory>

namespace Cindral::Hub {
class ObjectiveGoToPositionAllUnits;
}

namespace Cindral::Dungeon::Battle::Actions {

// Outlines every zone of the exit area, reached or not, with its label at the centre of its cells: the
// objective's area name when it has one, else the zone label.
class ActionBattleObjectiveGoToPositionAllUnitsActive : public ActionBattleObjectiveMarks {
public:
    explicit ActionBattleObjectiveGoToPositionAllUnitsActive(std::shared_ptr<Hub::ObjectiveGoToPositionAllUnits> objective);

    const std::shared_ptr<Hub::ObjectiveGoToPositionAllUnits>& GetObjective() const { return objective; }

    void ManageSteps() override;

private:
    std::shared_ptr<Hub::ObjectiveGoToPositionAllUnits> objective;
};

} // namespace Cindral::Dungeon::Battle::Actions
