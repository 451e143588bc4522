#pragma once

#include "blackbox/ActionItem.h"

#include <string>

namespace Cindral::Dungeon::Battle {
class TurnManager;
}

namespace Cindral::Dungeon::Battle::Actions {

// A change of the battle's turn order: its effects apply to the turn manager at once, its steps
// show the change later. Without a turn manager an error names the action and nothing changes.
class ActionTurnEntity : public Blackbox::Actions::ActionItem<TurnManager*> {
public:
    ActionTurnEntity(TurnManager* turnManager, std::string name);

    void ManageGameEffects() final;
    void ManageSteps() final;

protected:
    virtual void ManageTurnEntityGameEffects() = 0;
    // The turn-order bar is redrawn on the adding task's lane.
    virtual void ManageTurnEntitySteps();

private:
    std::string name;
};

} // namespace Cindral::Dungeon::Battle::Actions
