#pragma once

#include "tasks/battle/ActionBattleObjectiveMarks.h"

#include <memory>

namespace Cindral::Hub {
class ObjectiveDestroyOthrin;
}

namespace Cindral::Dungeon::Battle::Actions {

// Takes down the highlights the objective's active action put up, and hides the text over
// each of the targets to destroy still standing.
class ActionBattleObjectiveDestroyOthrinDeactive : public ActionBattleObjectiveMarks {
public:
    explicit ActionBattleObjectiveDestroyOthrinDeactive(std::shared_ptr<Hub::ObjectiveDestroyOthrin> objective);

    const std::shared_ptr<Hub::ObjectiveDestroyOthrin>& GetObjective() const { return objective; }

    void ManageSteps() override;

private:
    std::shared_ptr<Hub::ObjectiveDestroyOthrin> objective;
};

} // namespace Cindral::Dungeon::Battle::Actions
