#pragma once

#include "tasks/battle/ActionBattleObjectiveMarks.h"

#include <memory>

namespace Cindral::Hub {
class ObjectiveDestroyOthrin;
}

namespace Cindral::Dungeon::Battle::Actions {

// Highlights the targets to destroy still standing: one effect at the centre of each, scaled by its
// footprint, kept by the target until the marks come down.
class ActionBattleObjectiveDestroyOthrinActive : public ActionBattleObjectiveMarks {
public:
    explicit ActionBattleObjectiveDestroyOthrinActive(std::shared_ptr<Hub::ObjectiveDestroyOthrin> objective);

    const std::shared_ptr<Hub::ObjectiveDestroyOthrin>& GetObjective() const { return objective; }

    void ManageSteps() override;

private:
    std::shared_ptr<Hub::ObjectiveDestroyOthrin> objective;
};

} // namespace Cindral::Dungeon::Battle::Actions
