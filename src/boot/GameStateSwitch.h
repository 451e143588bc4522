#pragma once

#include "saves/GameStateConfig.h"
#include "platform/routines/Routine.h"

#include <functional>

namespace Cindral::Boot {

// The move from the current top-level state to another, run by the loading screen: cover the
// screen, unload the old scenes, reset the context layers, load the new ones, uncover. One at
// a time: a request while a switch runs is ignored (and logged).
class GameStateSwitch {
public:
    // The routine of one switch; the callback runs after the unloads, the target already
    // current. Empty when a switch is already running.
    static Brasswick::Engine::Routine Run(const GameStateConfig::State& target, std::function<void()> callback,
                                          bool show);
    static bool IsRunning() { return running; }
    static void ResetForTests() { running = false; }

private:
    static Brasswick::Engine::Routine Switch(const GameStateConfig::State& target, std::function<void()> callback,
                                             bool show);
    static inline bool running = false;
};

} // namespace Cindral::Boot
