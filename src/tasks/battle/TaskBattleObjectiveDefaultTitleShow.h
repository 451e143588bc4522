#pragma once

#include "tasks/battle/TaskBattleObjectiveTitleShow.h"

#include <memory>
#include <utility>

namespace Cindral::Hub {
class ObjectiveBattle;
}

namespace Cindral::Dungeon::Battle::Tasks {

// Shows a battle objective's title in the plain form: the banner and its wait, no target.
class TaskBattleObjectiveDefaultTitleShow : public TaskBattleObjectiveTitleShow {
public:
    explicit TaskBattleObjectiveDefaultTitleShow(std::shared_ptr<Hub::ObjectiveBattle> objective)
        : TaskBattleObjectiveTitleShow(std::move(objective))
    {
    }

    const std::shared_ptr<Hub::ObjectiveBattle>& GetObjective() const { return item; }
};

} // namespace Cindral::Dungeon::Battle::Tasks
