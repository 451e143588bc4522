#pragma once

#include "tasks/battle/ActionBattleObjectiveMarks.h"

#include <memory>

namespace Cindral::Hub {
class ObjectiveScanDestroyOthrin;
}

namespace Cindral::Dungeon::Battle::Actions {

// Removes the labels the objective's active action put up, and those of the relics to scan still
// unscanned.
class ActionBattleObjectiveScanDestroyOthrinDeactive : public ActionBattleObjectiveMarks {
public:
    explicit ActionBattleObjectiveScanDestroyOthrinDeactive(std::shared_ptr<Hub::ObjectiveScanDestroyOthrin> objective);

    const std::shared_ptr<Hub::ObjectiveScanDestroyOthrin>& GetObjective() const { return objective; }

    void ManageSteps() override;

private:
    std::shared_ptr<Hub::ObjectiveScanDestroyOthrin> objective;
};

} // namespace Cindral::Dungeon::Battle::Actions
