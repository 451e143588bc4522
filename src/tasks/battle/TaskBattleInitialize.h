#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/Task.h"

namespace Cindral::Dungeon::Battle::Tasks {

// Initialises a battle in its room: the camera's angle and zoom, the battle's scene objects, the
// data-net overlay off, the battle view, the room, the camera bounds, the objectives panel and
// the boss. Here: it notes the call and initialises the battle room's scene objects (their
// nodes join the registry, so the turn order and the restore find them); the rest comes with
// the battle flow work.
class TaskBattleInitialize : public Blackbox::Tasks::Task, public Blackbox::Tasks::ITaskInstant {
public:
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Battle::Tasks
