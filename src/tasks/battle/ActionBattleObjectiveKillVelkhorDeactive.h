#pragma once

#include "tasks/battle/ActionBattleObjectiveMarks.h"

#include <memory>

namespace Cindral::Hub {
class ObjectiveKillVelkhor;
}

namespace Cindral::Dungeon::Battle::Actions {

// Takes down the highlights the objective's active action put up, and hides the text over
// each of the overlord still standing.
class ActionBattleObjectiveKillVelkhorDeactive : public ActionBattleObjectiveMarks {
public:
    explicit ActionBattleObjectiveKillVelkhorDeactive(std::shared_ptr<Hub::ObjectiveKillVelkhor> objective);

    const std::shared_ptr<Hub::ObjectiveKillVelkhor>& GetObjective() const { return objective; }

    void ManageSteps() override;

private:
    std::shared_ptr<Hub::ObjectiveKillVelkhor> objective;
};

} // namespace Cindral::Dungeon::Battle::Actions
