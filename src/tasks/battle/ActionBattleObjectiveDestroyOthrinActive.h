#pragma once

#include "blackbox/Action.h"

#include <memory>

namespace Cindral::Hub {
class ObjectiveDestroyOthrin;
}

namespace Cindral::Dungeon::Battle::Actions {

// Shows the markers on the targets to destroy of the objective. Here: it notes its run
// ("ActionBattleObjectiveDestroyOthrinActive") and shows no marker.
class ActionBattleObjectiveDestroyOthrinActive : public Blackbox::Actions::Action {
public:
    explicit ActionBattleObjectiveDestroyOthrinActive(std::shared_ptr<Hub::ObjectiveDestroyOthrin> objective);

    const std::shared_ptr<Hub::ObjectiveDestroyOthrin>& GetObjective() const { return objective; }

    void ManageGameEffects() override;
    void ManageSteps() override {}

private:
    std::shared_ptr<Hub::ObjectiveDestroyOthrin> objective;
};

} // namespace Cindral::Dungeon::Battle::Actions
