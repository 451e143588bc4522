#pragma once

#include "blackbox/Action.h"

#include <memory>

namespace Cindral::Hub {
class ObjectiveScanDestroyOthrin;
}

namespace Cindral::Dungeon::Battle::Actions {

// Hides the markers on the props to scan or destroy of the objective. Here: it notes its run
// ("ActionBattleObjectiveScanDestroyOthrinDeactive") and hides no marker.
class ActionBattleObjectiveScanDestroyOthrinDeactive : public Blackbox::Actions::Action {
public:
    explicit ActionBattleObjectiveScanDestroyOthrinDeactive(std::shared_ptr<Hub::ObjectiveScanDestroyOthrin> objective);

    const std::shared_ptr<Hub::ObjectiveScanDestroyOthrin>& GetObjective() const { return objective; }

    void ManageGameEffects() override;
    void ManageSteps() override {}

private:
    std::shared_ptr<Hub::ObjectiveScanDestroyOthrin> objective;
};

} // namespace Cindral::Dungeon::Battle::Actions
