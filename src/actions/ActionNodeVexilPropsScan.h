#pragma once

#include "blackbox/ActionItem.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilProps;
}

namespace Cindral::Dungeon::Actions {

// Marks an enemy prop as scanned and plays its model's scan visual.
class ActionNodeVexilPropsScan : public Blackbox::Actions::ActionItem<Entities::NodeVexilProps*> {
public:
    explicit ActionNodeVexilPropsScan(Entities::NodeVexilProps* prop) : ActionItem(prop) {}

    void ManageGameEffects() override;
    void ManageSteps() override;
};

} // namespace Cindral::Dungeon::Actions
