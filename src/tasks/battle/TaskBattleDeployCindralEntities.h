#pragma once

#include "blackbox/Task.h"

#include <unordered_set>
#include <vector>

namespace Cindral::Dungeon::Entities {
class INodePlayable;
}
namespace Cindral::Dungeon::Grids {
class GridNode;
}

namespace Cindral::Dungeon::Battle::Tasks {

// The task in which the player deploys units: at the start of a battle and for a
// reinforcement. The screens only ask whether it is the current task. Here: it notes
// "TaskBattleDeployCindralEntities <units> [reinforcement] [cells <n>]" (the units to deploy,
// and the allowed cells when they were replaced); the deployment itself comes with the battle
// flow.
class TaskBattleDeployCindralEntities : public Blackbox::Tasks::Task {
public:
    using Units = std::vector<Entities::INodePlayable*>;
    using Cells = std::unordered_set<Grids::GridNode*>;

    TaskBattleDeployCindralEntities() = default;
    TaskBattleDeployCindralEntities(Units units, bool reinforcement) : units(std::move(units)), reinforcement(reinforcement) {}

    // The deployment is allowed on these cells only.
    TaskBattleDeployCindralEntities& OverrideAvailableGridNodes(Cells cells);

    const Units& GetUnits() const { return units; }
    bool IsReinforcement() const { return reinforcement; }
    const Cells* GetOverriddenGridNodes() const { return overridden ? &availableGridNodes : nullptr; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    Units units;
    bool reinforcement = false;
    bool overridden = false;
    Cells availableGridNodes;
};

} // namespace Cindral::Dungeon::Battle::Tasks
