#pragma once

#include "tasks/battle/ActionTurnEntity.h"

namespace Cindral::Dungeon::Entities {
class INodeControllable;
}

namespace Cindral::Dungeon::Battle::Actions {

// Takes every turn entry of the unit out of the turn order and refreshes the turn-order display
// on the adding task's lane, also for a unit without entries.
class ActionTurnEntityRemove : public ActionTurnEntity {
public:
    ActionTurnEntityRemove(TurnManager* turnManager, Entities::INodeControllable* unit);

protected:
    void ManageTurnEntityGameEffects() override;
    void ManageTurnEntitySteps() override;

private:
    Entities::INodeControllable* unit;
};

} // namespace Cindral::Dungeon::Battle::Actions
