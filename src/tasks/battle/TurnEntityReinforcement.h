#pragma once

#include "tasks/battle/TurnEntity.h"

namespace Cindral::Dungeon::Battle {

// The fixed entry of the player's reinforcement phase. Its turn is the phase itself
// (TaskBattleTurnEntityReinforcement).
class TurnEntityReinforcement : public TurnEntity {
public:
    static constexpr std::int32_t INITIATIVE = 2147481647;
    TurnEntityReinforcement() : TurnEntity(INITIATIVE) {}

    // Never in the battle's first full turn (no execution yet and no offset), nor while the
    // Orrivax boss stands unactivated; otherwise only while a player's unit waits outside the
    // battle, alive.
    bool CanExecute(int offsetExecution) const override;

protected:
    std::shared_ptr<Blackbox::Tasks::ITask> CreateTask() override;
};

} // namespace Cindral::Dungeon::Battle
