#pragma once

#include "blackbox/TaskItem.h"

namespace Cindral::Dungeon::Entities {
class IPlatform;
}

namespace Cindral::Dungeon::UnitTurn::Tasks {

// When the battle's launch ends: the platform's own setup task runs and is awaited.
class TaskIPlatformInit : public Blackbox::Tasks::TaskItem<Entities::IPlatform*> {
public:
    explicit TaskIPlatformInit(Entities::IPlatform* platform);

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::UnitTurn::Tasks
