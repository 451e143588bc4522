#pragma once

#include "blackbox/Task.h"
#include "tasks/exploration/ITaskCinematic.h"

#include <memory>

namespace Cindral::Dungeon::Exploration::Tasks {

// Base of the tasks cinematic steps play. It plays nothing; a step task calls Done once its
// step has played, so the step never plays again in the mission.
class TaskCinematic : public Blackbox::Tasks::Task, public ITaskCinematic {
public:
    TaskCinematic();
    ~TaskCinematic() override;

    void SetCinematic(Interactive::Cinematic* cinematic, std::shared_ptr<Interactive::CinematicStep> step) override;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

protected:
    // Marks the step played at once.
    void Done();

    Interactive::Cinematic* cinematic = nullptr;
    // Held weakly: the step holds this task.
    std::weak_ptr<Interactive::CinematicStep> step;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
