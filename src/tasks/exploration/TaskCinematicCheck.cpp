/*
 * Runs the steps of a cinematic that are due for one trigger, one at a time. Every pass searches
 * the list from its start, because the task just run may have changed which steps are due, and
 * takes the first due step not yet handled. Each further pass adds a step to the handled set, so a
 * step that stays due cannot keep the loop going; a pass that finds nothing new ends the check.
 */
#include "tasks/exploration/TaskCinematicCheck.h"

#include "helpers/SearchCinematicConstraints.h"
#include "platform/core/Log.h"
#include "tasks/exploration/ITaskCinematic.h"
#include "tasks/interactive/CinematicStep.h"

#include <memory>
#include <set>
#include <string>

namespace Cindral::Dungeon::Exploration::Tasks {

namespace {

std::string StepName(Interactive::CinematicStep& step)
{
    return step.GetGuid().ToString();
}

} // namespace

Brasswick::Engine::Routine TaskCinematicCheck::Execute()
{
    if (!cinematic) co_return;
    // Steps already handled by this check: run, or skipped for want of a task.
    std::set<const Interactive::CinematicStep*> handled;
    // A step that stays due can be met again on later passes; this set keeps its warning to one.
    std::set<const Interactive::CinematicStep*> warned;
    while (true) {
        // A shared copy, so the step stays alive while its task runs even if the list drops it
        // meanwhile.
        std::shared_ptr<Interactive::CinematicStep> due;
        // If only the second step is due, it runs first; should that make the first step due, the
        // next pass picks the first one although it stands earlier in the list.
        for (const auto& step : cinematic->steps) {
            if (!Config::SearchCinematicConstraints::CheckStep(*cinematic, step.get(), trigger)) continue;
            if (!handled.contains(step.get())) {
                due = step;
                break;
            }
            // Its task ended without marking it played: once per check is enough.
            if (step->task && warned.insert(step.get()).second) {
                Brasswick::Engine::Log::Warning("[TaskCinematicCheck] cinematic step " + StepName(*step) +
                                                " ended without being marked played; it is not run again now");
            }
        }
        if (!due) co_return;
        handled.insert(due.get());
        if (!due->task) {
            Brasswick::Engine::Log::Warning("[TaskCinematicCheck] cinematic step " + StepName(*due) +
                                            " has no task; skipped");
            continue;
        }
        due->task->Reset();
        // A task that is not an ITaskCinematic runs all the same; it is just not told which step
        // it plays.
        if (auto* stepTask = dynamic_cast<ITaskCinematic*>(due->task.get())) stepTask->SetCinematic(cinematic, due);
        co_yield Execute(due->task);
    }
}

} // namespace Cindral::Dungeon::Exploration::Tasks
