#pragma once

#include "blackbox/Action.h"

#include <memory>

namespace Cindral::Hub {
class ObjectiveGoToPositionAllUnits;
}

namespace Cindral::Dungeon::Battle::Actions {

// Shows the markers on the exit area of the objective. Here: it notes its run
// ("ActionBattleObjectiveGoToPositionAllUnitsActive") and shows no marker.
class ActionBattleObjectiveGoToPositionAllUnitsActive : public Blackbox::Actions::Action {
public:
    explicit ActionBattleObjectiveGoToPositionAllUnitsActive(std::shared_ptr<Hub::ObjectiveGoToPositionAllUnits> objective);

    const std::shared_ptr<Hub::ObjectiveGoToPositionAllUnits>& GetObjective() const { return objective; }

    void ManageGameEffects() override;
    void ManageSteps() override {}

private:
    std::shared_ptr<Hub::ObjectiveGoToPositionAllUnits> objective;
};

} // namespace Cindral::Dungeon::Battle::Actions
