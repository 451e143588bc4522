#pragma once

#include "tasks/battle/ActionBattleObjectiveMarks.h"

#include <memory>

namespace Cindral::Hub {
class ObjectiveKillVelkhor;
}

namespace Cindral::Dungeon::Battle::Actions {

// Highlights the overlord still standing: one effect at the centre of each, scaled by its
// footprint, kept by the target until the marks come down.
class ActionBattleObjectiveKillVelkhorActive : public ActionBattleObjectiveMarks {
public:
    explicit ActionBattleObjectiveKillVelkhorActive(std::shared_ptr<Hub::ObjectiveKillVelkhor> objective);

    const std::shared_ptr<Hub::ObjectiveKillVelkhor>& GetObjective() const { return objective; }

    void ManageSteps() override;

private:
    std::shared_ptr<Hub::ObjectiveKillVelkhor> objective;
};

} // namespace Cindral::Dungeon::Battle::Actions
