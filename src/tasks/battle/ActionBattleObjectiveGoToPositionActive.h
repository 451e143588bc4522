#pragma once

#include "blackbox/Action.h"

#include <memory>

namespace Cindral::Hub {
class ObjectiveGoToPosition;
}

namespace Cindral::Dungeon::Battle::Actions {

// Shows the markers on the zones to reach of the objective. Here: it notes its run
// ("ActionBattleObjectiveGoToPositionActive") and shows no marker.
class ActionBattleObjectiveGoToPositionActive : public Blackbox::Actions::Action {
public:
    explicit ActionBattleObjectiveGoToPositionActive(std::shared_ptr<Hub::ObjectiveGoToPosition> objective);

    const std::shared_ptr<Hub::ObjectiveGoToPosition>& GetObjective() const { return objective; }

    void ManageGameEffects() override;
    void ManageSteps() override {}

private:
    std::shared_ptr<Hub::ObjectiveGoToPosition> objective;
};

} // namespace Cindral::Dungeon::Battle::Actions
