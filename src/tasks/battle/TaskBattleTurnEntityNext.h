#pragma once

#include "blackbox/Task.h"

#include <memory>
#include <utility>

namespace Cindral::Dungeon::Battle {
class ITurnEntity;
}

namespace Cindral::Dungeon::Battle::Tasks {

// One cycle of the turn loop: the end check, then the next entry's turn (or the given one's). Here:
// it notes "TaskBattleTurnEntityNext"; the work comes with the battle flow.
class TaskBattleTurnEntityNext : public Blackbox::Tasks::Task {
public:
    explicit TaskBattleTurnEntityNext(std::shared_ptr<ITurnEntity> overrideEntity = nullptr)
        : overrideEntity(std::move(overrideEntity)) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    std::shared_ptr<ITurnEntity> overrideEntity;
};

} // namespace Cindral::Dungeon::Battle::Tasks
