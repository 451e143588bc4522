#pragma once

#include "saves/UniqueObjectClass.h"
#include "tasks/interactive/Cinematic.h"

#include <memory>

namespace Cindral::Dungeon::Blackbox::Tasks {
class Task;
}

namespace Cindral::Dungeon::Interactive {

// One step of a cinematic, known by its GUID, which the cinematic's record keeps once the step
// has played: the moment it answers, the battle turn or map distance it waits for, and the
// task it runs.
class CinematicStep : public Saves::UniqueObjectClass<CinematicStep> {
public:
    bool disable = false;
    Cinematic::TRIGGERS trigger = Cinematic::TRIGGERS::BATTLE_LAUNCH;
    // The battle turn a turn-begin or before-playing step waits for.
    int fullTurnNumber = 0;
    // The distance in rooms from the start room an idle step waits for.
    int roomRange = 0;
    std::shared_ptr<Blackbox::Tasks::Task> task;
};

} // namespace Cindral::Dungeon::Interactive
