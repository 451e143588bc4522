#pragma once

// Times one task run on a routine runner of its own, which runs every nested routine at once: a
// task that waits for nothing has ended when its start returns. A task still running then is
// stopped and counted in `unfinished`.

#include "blackbox/Task.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineRunner.h"

#include <chrono>
#include <memory>

struct InstantTaskRun {
    std::chrono::steady_clock::duration Run(const std::shared_ptr<Cindral::Dungeon::Blackbox::Tasks::Task>& task)
    {
        const auto start = std::chrono::steady_clock::now();
        const Brasswick::Engine::RoutineHandle handle = runner.Start(this, task->Execute());
        const auto spent = std::chrono::steady_clock::now() - start;
        if (runner.IsRunning(handle)) {
            ++unfinished;
            runner.Stop(handle);
        }
        return spent;
    }

    Brasswick::Engine::RoutineRunner runner;
    int unfinished = 0;
};
