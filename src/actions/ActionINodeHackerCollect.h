#pragma once

#include "blackbox/ActionItem.h"

namespace Cindral::Dungeon::Entities {
class INodeHacker;
}

namespace Cindral::Dungeon::Actions {

// Counts the points a collector took this turn.
class ActionINodeHackerCollect : public Blackbox::Actions::ActionItem<Entities::INodeHacker*> {
public:
    ActionINodeHackerCollect(Entities::INodeHacker* item, int nbPointCollected);

    void ManageGameEffects() override;
    void ManageSteps() override {}

private:
    int nbPointCollected;
};

} // namespace Cindral::Dungeon::Actions
