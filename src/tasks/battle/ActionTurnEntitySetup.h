#pragma once

#include "tasks/battle/ActionTurnEntity.h"

#include <vector>

namespace Cindral::Dungeon::Entities {
class INodeControllable;
}

namespace Cindral::Dungeon::Battle::Actions {

// Builds the battle's order afresh from the units, as the turn manager's set-up does.
class ActionTurnEntitySetup : public ActionTurnEntity {
public:
    ActionTurnEntitySetup(TurnManager* turnManager, std::vector<Entities::INodeControllable*> nodeControllables);

protected:
    void ManageTurnEntityGameEffects() override;

private:
    std::vector<Entities::INodeControllable*> nodeControllables;
};

} // namespace Cindral::Dungeon::Battle::Actions
