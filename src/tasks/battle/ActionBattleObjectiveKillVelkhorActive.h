#pragma once

#include "blackbox/Action.h"

#include <memory>

namespace Cindral::Hub {
class ObjectiveKillVelkhor;
}

namespace Cindral::Dungeon::Battle::Actions {

// Shows the markers on the overlord of the objective. Here: it notes its run
// ("ActionBattleObjectiveKillVelkhorActive") and shows no marker.
class ActionBattleObjectiveKillVelkhorActive : public Blackbox::Actions::Action {
public:
    explicit ActionBattleObjectiveKillVelkhorActive(std::shared_ptr<Hub::ObjectiveKillVelkhor> objective);

    const std::shared_ptr<Hub::ObjectiveKillVelkhor>& GetObjective() const { return objective; }

    void ManageGameEffects() override;
    void ManageSteps() override {}

private:
    std::shared_ptr<Hub::ObjectiveKillVelkhor> objective;
};

} // namespace Cindral::Dungeon::Battle::Actions
