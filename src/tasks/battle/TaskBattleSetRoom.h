#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/Task.h"

#include <functional>

namespace Cindral::Dungeon::Exploration {
class Room;
}

namespace Cindral::Dungeon::Battle::Tasks {

// Makes the room the battle's, builds its grids, then initialises and activates its items,
// calling the before-activate callback, then the activate one, when given. Here: it notes the
// call, sets the battle room and calls the callbacks; the grids and items come with the battle
// flow work.
class TaskBattleSetRoom : public Blackbox::Tasks::Task, public Blackbox::Tasks::ITaskInstant {
public:
    TaskBattleSetRoom(Exploration::Room* room, std::function<void()> beforeActivate, std::function<void()> activate);

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    Exploration::Room* room;
    std::function<void()> beforeActivate;
    std::function<void()> activate;
};

} // namespace Cindral::Dungeon::Battle::Tasks
