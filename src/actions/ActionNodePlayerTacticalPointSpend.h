#pragma once

#include "blackbox/ActionItem.h"

namespace Cindral::Dungeon::Entities {
class INode;
class NodePlayer;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::Actions {

// A side spends cognition points for a unit: its points go down by the amount, kept between 0
// and the gauge's size, whether the side had enough or not. Shown later: the cognition-use
// effect at the spender's centre (with a spender and the effect asked for), then the gauges'
// spend of the amount asked.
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
