#pragma once

#include "platform/core/Application.h"
#include "platform/routines/IRoutine.h"
#include "platform/routines/Routine.h"
#include "platform/routines/WaitObject.h"
#include "platform/routines/YieldValue.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// Runs a routine to its end the way the routine stack does: nested routines first, a frame per
// plain yield, and a wait tested once per frame. The number of waits it yielded; a routine
// still running after 100 steps fails the test.
inline int RunRoutine(Brasswick::Engine::IRoutine& root, Brasswick::Engine::Application& app)
{
    std::vector<std::shared_ptr<Brasswick::Engine::IRoutine>> nested;
    int waits = 0;
    for (int step = 0; step < 100; ++step) {
        Brasswick::Engine::IRoutine& top = nested.empty() ? root : *nested.back();
        if (!top.MoveNext()) {
            if (nested.empty()) return waits;
            nested.pop_back();
            continue;
        }
        const Brasswick::Engine::YieldValue& yielded = top.Current();
        if (yielded.IsWait()) {
            ++waits;
            while (yielded.WaitPtr()->KeepWaiting()) app.Tick();
        } else if (yielded.IsRoutine()) {
            nested.push_back(yielded.AsRoutine());
        } else {
            app.Tick();
        }
    }
    ADD_FAILURE() << "the routine did not end";
    return waits;
}
