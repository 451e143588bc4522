#pragma once

#include "blackbox/Action.h"

namespace Cindral::Dungeon::Battle::Actions {

// The battle begins: the turn number goes back to 0 (the list stays). Without a turn manager it
// logs an error naming it and changes nothing. Queues no steps.
class ActionBattleStart : public Blackbox::Actions::Action {
public:
    void ManageGameEffects() override;
    void ManageSteps() override {}
};

} // namespace Cindral::Dungeon::Battle::Actions
