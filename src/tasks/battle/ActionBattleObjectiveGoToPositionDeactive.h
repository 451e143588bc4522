#pragma once

#include "tasks/battle/ActionBattleObjectiveMarks.h"

#include <memory>

namespace Cindral::Hub {
class ObjectiveGoToPosition;
}

namespace Cindral::Dungeon::Battle::Actions {

// Takes down the outlines and labels the objective's active action put up, and those of
// the zones still to reach.
class ActionBattleObjectiveGoToPositionDeactive : public ActionBattleObjectiveMarks {
public:
    explicit ActionBattleObjectiveGoToPositionDeactive(std::shared_ptr<Hub::ObjectiveGoToPosition> objective);

    const std::shared_ptr<Hub::ObjectiveGoToPosition>& GetObjective() const { return objective; }

    void ManageSteps() override;

private:
    std::shared_ptr<Hub::ObjectiveGoToPosition> objective;
};

} // namespace Cindral::Dungeon::Battle::Actions
