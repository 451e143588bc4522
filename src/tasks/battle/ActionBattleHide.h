#pragma once

#include "blackbox/Action.h"

namespace Cindral::Dungeon::Battle::Actions {

// Hides the battle: its scene root, the object of every playable unit of the player side (the
// dead too), its screen container, the shared container, the battle's world HUD, the top bar,
// the control bar, the party panel and the turn-order bar. No game effect.
class ActionBattleHide : public Blackbox::Actions::Action {
public:
    void ManageGameEffects() override {}
    void ManageSteps() override;
};

} // namespace Cindral::Dungeon::Battle::Actions
