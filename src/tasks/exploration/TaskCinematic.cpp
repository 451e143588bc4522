/*
 * Keeps the cinematic and step a task is played for and, through Done, queues the action that
 * reports the step as played.
 */
#include "tasks/exploration/TaskCinematic.h"

#include "tasks/battle/ActionCinematicStepDone.h"
#include "tasks/interactive/CinematicStep.h"

#include <utility>

namespace Cindral::Dungeon::Exploration::Tasks {

TaskCinematic::TaskCinematic() = default;
TaskCinematic::~TaskCinematic() = default;

void TaskCinematic::SetCinematic(Interactive::Cinematic* cinematic, std::shared_ptr<Interactive::CinematicStep> step)
{
    this->cinematic = cinematic;
    this->step = std::move(step);
}

Brasswick::Engine::Routine TaskCinematic::Execute()
{
    co_return;
}

void TaskCinematic::Done()
{
    // The weak reference is locked just for the action; lock yields null if the step is gone or
    // was never set.
    AddAction(std::make_shared<Battle::Actions::ActionCinematicStepDone>(cinematic, step.lock()));
}

} // namespace Cindral::Dungeon::Exploration::Tasks
