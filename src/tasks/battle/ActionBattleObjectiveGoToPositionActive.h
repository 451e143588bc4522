#pragma once

#include "tasks/battle/ActionBattleObjectiveMarks.h"

#include <memory>

namespace Cindral::Hub {
class ObjectiveGoToPosition;
}

namespace Cindral::Dungeon::Battle::Actions {

// Outlines each of the zones still to reach (blocked cells included, even a zone not shown) and floats the
// zone label at the centre of its cells.
class ActionBattleObjectiveGoToPositionActive : public ActionBattleObjectiveMarks {
public:
    explicit ActionBattleObjectiveGoToPositionActive(std::shared_ptr<Hub::ObjectiveGoToPosition> objective);

    const std::shared_ptr<Hub::ObjectiveGoToPosition>& GetObjective() const { return objective; }

    void ManageSteps() override;

private:
    std::shared_ptr<Hub::ObjectiveGoToPosition> objective;
};

} // namespace Cindral::Dungeon::Battle::Actions
