#pragma once

#include "blackbox/Action.h"

namespace Cindral::Dungeon::Battle::Actions {

// Hides the exploration: its root object, its screens and world HUD, the top bar, the controls
// and the party panel. No game effect.
class ActionExploHide : public Blackbox::Actions::Action {
public:
    void ManageGameEffects() override {}
    void ManageSteps() override;
};

} // namespace Cindral::Dungeon::Battle::Actions
