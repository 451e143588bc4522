#pragma once

#include "blackbox/Action.h"

namespace Cindral::Dungeon::Battle::Actions {

// A battle is over, won or lost: the enemy's first strike was for that battle only, so the
// player side's value goes back to 0, and the battle rows of the objectives panel are hidden.
// Without the player side it logs an error naming it and changes nothing; the rows are hidden
// all the same.
class ActionBattleEnd : public Blackbox::Actions::Action {
public:
    void ManageGameEffects() override;
    void ManageSteps() override;
};

} // namespace Cindral::Dungeon::Battle::Actions
