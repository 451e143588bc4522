#pragma once

#include "blackbox/Task.h"

#include <memory>

namespace Cindral::Dungeon::Battle {
class TurnEntityControllable;
}

namespace Cindral::Dungeon::Battle::Tasks {

// The begin task of a unit's turn entry: the enemy-activity banner hides; a delayed turn that
// comes back stops there. Otherwise the unit's selection sound, when it has one, plays attached to
// the battle's camera rig, and the unit's turn begins. An entry without unit warns and skips the
// begin.
class TaskBattleTurnEntityControllableBegin : public Blackbox::Tasks::Task {
public:
    explicit TaskBattleTurnEntityControllableBegin(std::shared_ptr<TurnEntityControllable> turnEntity);
    ~TaskBattleTurnEntityControllableBegin() override;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    std::shared_ptr<TurnEntityControllable> turnEntity;
};

} // namespace Cindral::Dungeon::Battle::Tasks
