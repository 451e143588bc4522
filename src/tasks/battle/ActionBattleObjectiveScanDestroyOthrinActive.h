#pragma once

#include "blackbox/Action.h"

#include <memory>

namespace Cindral::Hub {
class ObjectiveScanDestroyOthrin;
}

namespace Cindral::Dungeon::Battle::Actions {

// Shows the markers on the props to scan or destroy of the objective. Here: it notes its run
// ("ActionBattleObjectiveScanDestroyOthrinActive") and shows no marker.
class ActionBattleObjectiveScanDestroyOthrinActive : public Blackbox::Actions::Action {
public:
    explicit ActionBattleObjectiveScanDestroyOthrinActive(std::shared_ptr<Hub::ObjectiveScanDestroyOthrin> objective);

    const std::shared_ptr<Hub::ObjectiveScanDestroyOthrin>& GetObjective() const { return objective; }

    void ManageGameEffects() override;
    void ManageSteps() override {}

private:
    std::shared_ptr<Hub::ObjectiveScanDestroyOthrin> objective;
};

} // namespace Cindral::Dungeon::Battle::Actions
