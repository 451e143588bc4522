#pragma once

#include "blackbox/Action.h"

namespace Cindral::Dungeon::Battle::Actions {

// Shows the battle screen: its container, the shared container, the battle's world HUD, the top
// bar, the awakening gauge while the mission keeps one, the skill bar hidden (the lane waits
// 0.5 s on it) and the player side's cognition. No game effect.
class ActionBattleShow : public Blackbox::Actions::Action {
public:
    void ManageGameEffects() override {}
    void ManageSteps() override;
};

} // namespace Cindral::Dungeon::Battle::Actions
