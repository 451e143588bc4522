#pragma once

#include "blackbox/Task.h"

#include <memory>

namespace Cindral::Dungeon::Exploration {
class BattleData;
}

namespace Cindral::Dungeon::Exploration::Tasks {

// The mission's way back from a battle just left: the exploration comes back, then a lost
// battle ends the mission in defeat, one that completes the mission wins it, and any other
// autosaves and returns to rest. Here: it notes "TaskExploStartFromBattle <state>"; the return
// comes with the exploration's battle work.
class TaskExploStartFromBattle : public Blackbox::Tasks::Task {
public:
    explicit TaskExploStartFromBattle(std::shared_ptr<BattleData> battleData);
    ~TaskExploStartFromBattle() override;

    const std::shared_ptr<BattleData>& GetBattleData() const { return battleData; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    std::shared_ptr<BattleData> battleData;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
