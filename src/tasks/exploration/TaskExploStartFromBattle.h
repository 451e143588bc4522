#pragma once

#include "blackbox/Task.h"

#include <memory>

namespace Cindral::Dungeon::Exploration {
class BattleData;
}

namespace Cindral::Dungeon::Exploration::Tasks {

// The mission's way back from a battle just left: the exploration's ambience and view come
// back with the party's bodies out of sight, then a lost battle ends the mission in defeat, one
// that completes the mission wins it, and any other autosaves (not in a developer test), shows
// the event icons again and returns to rest or to the event still in progress.
class TaskExploStartFromBattle : public Blackbox::Tasks::Task {
public:
    explicit TaskExploStartFromBattle(std::shared_ptr<BattleData> battleData);
    ~TaskExploStartFromBattle() override;

    const std::shared_ptr<BattleData>& GetBattleData() const { return battleData; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
    Brasswick::Engine::Routine End(bool won);
    Brasswick::Engine::Routine Defeat();
    Brasswick::Engine::Routine Victory();

    // Where the party's bodies wait between battles.
    static constexpr float kAwayPosition = 10000.0f;

private:
    std::shared_ptr<BattleData> battleData;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
