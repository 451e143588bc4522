#pragma once

#include "blackbox/ActionItem.h"

namespace Cindral::Dungeon::Entities {
class NodePlayer;
}

namespace Cindral::Dungeon::Battle::Actions {

// A side gains cognition points and the gauges play the gain. The player's side gains at most
// the gauge's free room, worked out when the action is built (never below 0); any other side
// gains the points as given.
class ActionNodePlayerTacticalPointGain : public Blackbox::Actions::ActionItem<Entities::NodePlayer*> {
public:
    ActionNodePlayerTacticalPointGain(Entities::NodePlayer* side, int points);

    int GetGain() const { return gain; }

    void ManageGameEffects() override;
    void ManageSteps() override;

private:
    int gain;
};

} // namespace Cindral::Dungeon::Battle::Actions
