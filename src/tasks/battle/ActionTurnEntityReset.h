#pragma once

#include "tasks/battle/ActionTurnEntity.h"

#include <memory>

namespace Cindral::Dungeon::Battle {
class ITurnEntity;
}

namespace Cindral::Dungeon::Battle::Actions {

// The entry is ready for the next full turn: not executed, not delayed, delay index 0.
class ActionTurnEntityReset : public ActionTurnEntity {
public:
    ActionTurnEntityReset(TurnManager* turnManager, std::shared_ptr<ITurnEntity> turnEntity);

protected:
    void ManageTurnEntityGameEffects() override;

private:
    std::shared_ptr<ITurnEntity> turnEntity;
};

} // namespace Cindral::Dungeon::Battle::Actions
