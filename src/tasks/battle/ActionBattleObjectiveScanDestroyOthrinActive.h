#pragma once

#include "tasks/battle/ActionBattleObjectiveMarks.h"

#include <memory>

namespace Cindral::Hub {
class ObjectiveScanDestroyOthrin;
}

namespace Cindral::Dungeon::Battle::Actions {

// Floats the label "scan or destroy" over each of the relics to scan neither scanned nor destroyed.
class ActionBattleObjectiveScanDestroyOthrinActive : public ActionBattleObjectiveMarks {
public:
    explicit ActionBattleObjectiveScanDestroyOthrinActive(std::shared_ptr<Hub::ObjectiveScanDestroyOthrin> objective);

    const std::shared_ptr<Hub::ObjectiveScanDestroyOthrin>& GetObjective() const { return objective; }

    void ManageSteps() override;

private:
    std::shared_ptr<Hub::ObjectiveScanDestroyOthrin> objective;
};

} // namespace Cindral::Dungeon::Battle::Actions
