#pragma once

#include "platform/core/Application.h"
#include "platform/routines/Routine.h"

#include <memory>

// Runs a routine to its end a frame per yield, as the routine stack runs one: a yielded routine
// (not a wait) runs to its end first.
inline void RunRoutineFrames(Brasswick::Engine::Application& app, Brasswick::Engine::IRoutine& routine)
{
    while (routine.MoveNext()) {
        const Brasswick::Engine::YieldValue& yielded = routine.Current();
        if (yielded.IsRoutine() && !yielded.IsWait()) {
            std::shared_ptr<Brasswick::Engine::IRoutine> inner = yielded.AsRoutine();
            RunRoutineFrames(app, *inner);
        } else {
            app.Tick();
        }
    }
}

