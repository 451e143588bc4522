#pragma once

#include "tasks/battle/ActionBattleOutcome.h"

namespace Cindral::Dungeon::Battle::Actions {

// The battle is lost: see ActionBattleOutcome; its screen is the defeat screen.
class ActionBattleDefeat : public ActionBattleOutcome {
public:
    ActionBattleDefeat() : ActionBattleOutcome(BattleManager::STATE::DEFEAT) {}

protected:
    void AppendOutcomeStep() override;
};

} // namespace Cindral::Dungeon::Battle::Actions
