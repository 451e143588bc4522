#pragma once

#include "blackbox/Task.h"

#include <memory>
#include <utility>

namespace Cindral::Dungeon::Battle {
class ITurnEntity;
}

namespace Cindral::Dungeon::Battle::Tasks {

// One cycle of the turn loop: the end check, then the next entry's turn (or the given one's):
// its begin, then its main task. Always started on a clean routine stack. Without a turn manager
// or a battle room (with its layout) it logs an error and stops.
class TaskBattleTurnEntityNext : public Blackbox::Tasks::Task {
public:
    explicit TaskBattleTurnEntityNext(std::shared_ptr<ITurnEntity> overrideEntity = nullptr)
        : overrideEntity(std::move(overrideEntity)) {}

    // Empties the routine stack and starts a new cycle without override: the way every turn ends.
    // The caller's own stack is gone by then: it yields a plain frame right after (never ending,
    // which would take the new stack's top with it) and touches nothing of its task again.
    static void Restart();
    // While one is alive, Restart does nothing: a sequence that runs several entries' end
    // tasks in a row keeps its stack and restarts the loop itself once, at its end.
    class RestartHold {
    public:
        RestartHold() { ++holds; }
        ~RestartHold() { --holds; }
        RestartHold(const RestartHold&) = delete;
        RestartHold& operator=(const RestartHold&) = delete;
    };
    // Whether the loop can run (a turn manager and a battle room with its layout); logs an error
    // naming `task` and what is missing when not.
    static bool CanRun(const char* task);

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    Brasswick::Engine::Routine OnCheckEnded(bool isEnd);

    static inline int holds = 0;

    std::shared_ptr<ITurnEntity> overrideEntity;
};

} // namespace Cindral::Dungeon::Battle::Tasks
