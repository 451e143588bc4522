#pragma once

#include "blackbox/Task.h"

#include <memory>

namespace Cindral::Dungeon::Battle {
class TurnEntityControllable;
}

namespace Cindral::Dungeon::Battle::Tasks {

// The end task of a unit's turn entry: the unit's turn ends. An entry without unit warns and skips
// it.
class TaskBattleTurnEntityControllableEnd : public Blackbox::Tasks::Task {
public:
    explicit TaskBattleTurnEntityControllableEnd(std::shared_ptr<TurnEntityControllable> turnEntity);
    ~TaskBattleTurnEntityControllableEnd() override;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    std::shared_ptr<TurnEntityControllable> turnEntity;
};

} // namespace Cindral::Dungeon::Battle::Tasks
