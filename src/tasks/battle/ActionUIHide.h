#pragma once

#include "blackbox/Action.h"

namespace Cindral::Dungeon::Battle::Actions {

// Hides the exploration, common and battle interface containers, in that order; changes no state.
class ActionUIHide : public Blackbox::Actions::Action {
public:
    void ManageGameEffects() override {}
    void ManageSteps() override;
};

} // namespace Cindral::Dungeon::Battle::Actions
