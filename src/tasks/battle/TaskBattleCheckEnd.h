#pragma once

#include "blackbox/Task.h"

#include <functional>

namespace Cindral::Dungeon::Battle::Tasks {

// Asks whether the battle is over and hands the answer to the callback, whose routine it runs to
// its end. The objectives are checked and refreshed first; the battle is won when every objective
// of the room's template has succeeded (or there is none), else lost when the player has no
// commander standing, and the victory or defeat runs before the callback hears true. Victory is
// tested first. Without a turn manager, a battle room or its layout the battle is not over.
class TaskBattleCheckEnd : public Blackbox::Tasks::Task {
public:
    using Callback = std::function<Brasswick::Engine::Routine(bool isEnd)>;

    explicit TaskBattleCheckEnd(Callback callback = {}) : callback(std::move(callback)) {}

    // Every objective of the battle room's template has succeeded; true for none, false without
    // a room or its layout.
    static bool CheckVictory();

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    Callback callback;
};

} // namespace Cindral::Dungeon::Battle::Tasks
