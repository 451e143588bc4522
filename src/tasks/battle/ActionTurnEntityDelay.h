#pragma once

#include "tasks/battle/ActionTurnEntity.h"

#include <memory>

namespace Cindral::Dungeon::Battle {
class ITurnEntity;
}

namespace Cindral::Dungeon::Battle::Actions {

// Puts the entry's turn off to the end of the full turn, ranked after the entries delayed before
// it; the unit's control panel and skill bar go away before the bar is redrawn.
class ActionTurnEntityDelay : public ActionTurnEntity {
public:
    ActionTurnEntityDelay(TurnManager* turnManager, std::shared_ptr<ITurnEntity> turnEntity);

protected:
    void ManageTurnEntityGameEffects() override;
    void ManageTurnEntitySteps() override;

private:
    std::shared_ptr<ITurnEntity> turnEntity;
};

} // namespace Cindral::Dungeon::Battle::Actions
