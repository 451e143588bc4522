#pragma once

#include <functional>
#include <utility>

namespace Cindral::Dungeon::Blackbox {

namespace Tasks {
class ITask;
}

// Sees every task the manager dispatches, just before it runs, in run order. Tools and tests
// install one to follow the order in which rules run; the game installs none, so a dispatch pays
// one test of an empty function and nothing else changes.
class TaskRunObserver {
public:
    using Observer = std::function<void(const Tasks::ITask&)>;

    // Sends the dispatches that follow to `observer` (empty: nowhere) and returns the one it replaces.
    static Observer Install(Observer observer)
    {
        std::swap(installed, observer);
        return observer;
    }
    static void Dispatched(const Tasks::ITask& task)
    {
        if (installed) installed(task);
    }

private:
    static inline Observer installed;
};

} // namespace Cindral::Dungeon::Blackbox
