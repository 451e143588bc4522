#pragma once

#include "tasks/battle/ActionBattleOutcome.h"

namespace Cindral::Dungeon::Battle::Actions {

// The battle is won: see ActionBattleOutcome. The banner's title is the own text of the last
// objective of the room's layout, or "UI/BannerVictory" when there is none (no objective, no
// layout or no room).
class ActionBattleVictory : public ActionBattleOutcome {
public:
    ActionBattleVictory() : ActionBattleOutcome(BattleManager::STATE::VICTORY) {}

protected:
    void AppendOutcomeStep() override;
};

} // namespace Cindral::Dungeon::Battle::Actions
