#pragma once

#include "tasks/battle/ActionTurnEntity.h"

#include <memory>

namespace Cindral::Dungeon::Battle {
class ITurnEntity;
}

namespace Cindral::Dungeon::Battle::Actions {

// The entry becomes the one whose turn runs.
class ActionTurnEntitySet : public ActionTurnEntity {
public:
    ActionTurnEntitySet(TurnManager* turnManager, std::shared_ptr<ITurnEntity> turnEntity);

protected:
    void ManageTurnEntityGameEffects() override;

private:
    std::shared_ptr<ITurnEntity> turnEntity;
};

} // namespace Cindral::Dungeon::Battle::Actions
