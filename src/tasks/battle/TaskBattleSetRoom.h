#pragma once

#include "blackbox/Task.h"

#include <functional>

namespace Cindral::Dungeon::Exploration {
class Room;
}

namespace Cindral::Dungeon::Battle::Tasks {

// Makes the room the battle's and builds its grids, then readies and activates the room items,
// a frame apart: those under the battle's root object (inactive ones too) and then those of the
// registry. The before-activate callback runs just before the items are readied, the activate
// one just before they are activated; either may be empty.
class TaskBattleSetRoom : public Blackbox::Tasks::Task {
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
