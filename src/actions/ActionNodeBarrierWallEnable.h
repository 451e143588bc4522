#pragma once

#include "blackbox/ActionItem.h"

namespace Cindral::Dungeon::Entities {
class NodeBarrierWall;
}

namespace Cindral::Dungeon::Actions {

// Switches a barrier wall on and shows its model enabled.
class ActionNodeBarrierWallEnable : public Blackbox::Actions::ActionItem<Entities::NodeBarrierWall*> {
public:
    explicit ActionNodeBarrierWallEnable(Entities::NodeBarrierWall* item);

    void ManageGameEffects() override;
    void ManageSteps() override;
};

} // namespace Cindral::Dungeon::Actions
