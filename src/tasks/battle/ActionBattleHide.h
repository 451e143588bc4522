#pragma once

#include "blackbox/Action.h"

namespace Cindral::Dungeon::Battle::Actions {

// Hides the battle view. Here: it notes the call; the view comes with the battle interface
// work.
class ActionBattleHide : public Blackbox::Actions::Action {
public:
    void ManageGameEffects() override;
    void ManageSteps() override {}
};

} // namespace Cindral::Dungeon::Battle::Actions
