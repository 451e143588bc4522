#pragma once

#include "tasks/battle/ActionTurnEntity.h"

#include <memory>

namespace Cindral::Dungeon::Battle {
class ITurnEntity;
}

namespace Cindral::Dungeon::Battle::Actions {

// The entry has had its turn: marked executed and one more completed turn counted.
class ActionTurnEntityExecute : public ActionTurnEntity {
public:
    ActionTurnEntityExecute(TurnManager* turnManager, std::shared_ptr<ITurnEntity> turnEntity);

protected:
    void ManageTurnEntityGameEffects() override;

private:
    std::shared_ptr<ITurnEntity> turnEntity;
};

} // namespace Cindral::Dungeon::Battle::Actions
