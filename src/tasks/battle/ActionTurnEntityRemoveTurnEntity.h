#pragma once

#include "tasks/battle/ActionTurnEntity.h"

#include <memory>

namespace Cindral::Dungeon::Battle {
class ITurnEntity;
}

namespace Cindral::Dungeon::Battle::Actions {

// Takes the one entry out of the order (an entry not listed is no error).
class ActionTurnEntityRemoveTurnEntity : public ActionTurnEntity {
public:
    ActionTurnEntityRemoveTurnEntity(TurnManager* turnManager, std::shared_ptr<ITurnEntity> turnEntity);

protected:
    void ManageTurnEntityGameEffects() override;

private:
    std::shared_ptr<ITurnEntity> turnEntity;
};

} // namespace Cindral::Dungeon::Battle::Actions
