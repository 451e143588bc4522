#pragma once

#include "blackbox/Task.h"
#include "tasks/interactive/Cinematic.h"

namespace Cindral::Dungeon::Exploration::Tasks {

// Plays the mission cinematic's steps that answer a moment. Here: it notes the call
// ("TaskCinematicCheck <trigger> <cinematic object name or (none)>"); playing comes with the
// cinematics work.
class TaskCinematicCheck : public Blackbox::Tasks::Task {
public:
    TaskCinematicCheck(Interactive::Cinematic* cinematic, Interactive::Cinematic::TRIGGERS trigger)
        : cinematic(cinematic), trigger(trigger)
    {
    }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    Interactive::Cinematic* cinematic;
    Interactive::Cinematic::TRIGGERS trigger;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
