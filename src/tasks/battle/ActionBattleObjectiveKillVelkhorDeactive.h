#pragma once

#include "blackbox/Action.h"

#include <memory>

namespace Cindral::Hub {
class ObjectiveKillVelkhor;
}

namespace Cindral::Dungeon::Battle::Actions {

// Hides the markers on the overlord of the objective. Here: it notes its run
// ("ActionBattleObjectiveKillVelkhorDeactive") and hides no marker.
class ActionBattleObjectiveKillVelkhorDeactive : public Blackbox::Actions::Action {
public:
    explicit ActionBattleObjectiveKillVelkhorDeactive(std::shared_ptr<Hub::ObjectiveKillVelkhor> objective);

    const std::shared_ptr<Hub::ObjectiveKillVelkhor>& GetObjective() const { return objective; }

    void ManageGameEffects() override;
    void ManageSteps() override {}

private:
    std::shared_ptr<Hub::ObjectiveKillVelkhor> objective;
};

} // namespace Cindral::Dungeon::Battle::Actions
