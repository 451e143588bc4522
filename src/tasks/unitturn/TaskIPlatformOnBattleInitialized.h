#pragma once

#include "blackbox/TaskItem.h"

namespace Cindral::Dungeon::Entities {
class IPlatform;
}

namespace Cindral::Dungeon::UnitTurn::Tasks {

// While the battle is launched: the platform's task for that moment runs and is awaited; a
// platform that needs none (a flying one) answers none and nothing happens.
class TaskIPlatformOnBattleInitialized : public Blackbox::Tasks::TaskItem<Entities::IPlatform*> {
public:
    explicit TaskIPlatformOnBattleInitialized(Entities::IPlatform* platform);

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::UnitTurn::Tasks
