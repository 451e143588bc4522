#pragma once

#include "tasks/battle/ActionTurnEntity.h"

#include <memory>

namespace Cindral::Dungeon::Battle {
class ITurnEntity;
} // namespace Cindral::Dungeon::Battle

namespace Cindral::Dungeon::Battle::Actions {

// Puts a new entry into the turn order just before the anchor (before the end of the full turn
// when the anchor is not in the order) and refreshes the turn-order display on the adding task's lane.
class ActionTurnEntityAddBefore : public ActionTurnEntity {
public:
    ActionTurnEntityAddBefore(TurnManager* turnManager, std::shared_ptr<ITurnEntity> turnEntity,
                              std::shared_ptr<ITurnEntity> anchor);

protected:
    void ManageTurnEntityGameEffects() override;

private:
    std::shared_ptr<ITurnEntity> turnEntity;
    std::shared_ptr<ITurnEntity> anchor;
};

} // namespace Cindral::Dungeon::Battle::Actions
