#pragma once

#include "blackbox/Task.h"
#include "tasks/interactive/Cinematic.h"

namespace Cindral::Dungeon::Exploration::Tasks {

// Plays, one after the other, the steps of a cinematic that answer a moment of play: each due
// step's task is reset, given its cinematic and step, and run to its end, until no step is due.
// A step whose task ends without marking it played would stay due: each step runs at most once
// per check, and one found due again is skipped with a warning naming it. A step without a
// task is skipped with a warning naming its GUID.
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
