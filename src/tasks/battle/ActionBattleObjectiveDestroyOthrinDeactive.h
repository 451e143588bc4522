#pragma once

#include "blackbox/Action.h"

#include <memory>

namespace Cindral::Hub {
class ObjectiveDestroyOthrin;
}

namespace Cindral::Dungeon::Battle::Actions {

// Hides the markers on the targets to destroy of the objective. Here: it notes its run
// ("ActionBattleObjectiveDestroyOthrinDeactive") and hides no marker.
class ActionBattleObjectiveDestroyOthrinDeactive : public Blackbox::Actions::Action {
public:
    explicit ActionBattleObjectiveDestroyOthrinDeactive(std::shared_ptr<Hub::ObjectiveDestroyOthrin> objective);

    const std::shared_ptr<Hub::ObjectiveDestroyOthrin>& GetObjective() const { return objective; }

    void ManageGameEffects() override;
    void ManageSteps() override {}

private:
    std::shared_ptr<Hub::ObjectiveDestroyOthrin> objective;
};

} // namespace Cindral::Dungeon::Battle::Actions
