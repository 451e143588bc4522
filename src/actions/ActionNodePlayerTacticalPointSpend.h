#pragma once

#include "blackbox/ActionItem.h"

namespace Cindral::Dungeon::Entities {
class INode;
class NodePlayer;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::Actions {

// A side spends cognition points for a unit: its points go down by the amount, kept between 0
// and the gauge's size. Here its steps (the cognition-use effect on the spender when asked, the
// gauge's update) are noted as "ActionNodePlayerTacticalPointSpend <amount> vfx|novfx".
class ActionNodePlayerTacticalPointSpend : public Blackbox::Actions::ActionItem<Entities::NodePlayer*> {
public:
    ActionNodePlayerTacticalPointSpend(Entities::NodePlayer* side, Entities::INode* spender, int tacticalPoint,
                                       bool displayVfx);

    void ManageGameEffects() override;
    void ManageSteps() override;

private:
    Entities::INode* spender;
    int tacticalPoint;
    bool displayVfx;
};

} // namespace Cindral::Dungeon::Actions
