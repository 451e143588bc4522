#pragma once

#include "blackbox/Task.h"

#include <functional>

namespace Cindral::Dungeon::Battle::Tasks {

// Asks whether the battle is over (victory or defeat) and hands the answer to the callback,
// whose routine it runs to its end. Here: it notes the call and answers `standInIsEnd`; the
// objective check, victory and defeat come with the battle flow work.
class TaskBattleCheckEnd : public Blackbox::Tasks::Task {
public:
    using Callback = std::function<Brasswick::Engine::Routine(bool isEnd)>;

    // The stand-in's answer, chosen by whoever drives it (a test, a tool).
    static inline bool standInIsEnd = false;

    explicit TaskBattleCheckEnd(Callback callback) : callback(std::move(callback)) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    Callback callback;
};

} // namespace Cindral::Dungeon::Battle::Tasks
