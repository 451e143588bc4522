#pragma once

#include "tasks/battle/TurnEntity.h"

namespace Cindral::Dungeon::Battle {

// The fixed entry of the opening phase of every full turn, shown as the enemy's activity. Its
// turn is the opening phase (TaskBattleTurnEntityVexilActivity).
class TurnEntityVexilActivity : public TurnEntity {
public:
    static constexpr std::int32_t INITIATIVE = 2147482647;
    TurnEntityVexilActivity() : TurnEntity(INITIATIVE) {}

protected:
    std::shared_ptr<Blackbox::Tasks::ITask> CreateTask() override;
};

} // namespace Cindral::Dungeon::Battle
