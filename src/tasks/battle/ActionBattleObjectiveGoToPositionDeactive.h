#pragma once

#include "blackbox/Action.h"

#include <memory>

namespace Cindral::Hub {
class ObjectiveGoToPosition;
}

namespace Cindral::Dungeon::Battle::Actions {

// Hides the markers on the zones to reach of the objective. Here: it notes its run
// ("ActionBattleObjectiveGoToPositionDeactive") and hides no marker.
class ActionBattleObjectiveGoToPositionDeactive : public Blackbox::Actions::Action {
public:
    explicit ActionBattleObjectiveGoToPositionDeactive(std::shared_ptr<Hub::ObjectiveGoToPosition> objective);

    const std::shared_ptr<Hub::ObjectiveGoToPosition>& GetObjective() const { return objective; }

    void ManageGameEffects() override;
    void ManageSteps() override {}

private:
    std::shared_ptr<Hub::ObjectiveGoToPosition> objective;
};

} // namespace Cindral::Dungeon::Battle::Actions
