#pragma once

#include "blackbox/ActionItem.h"

namespace Cindral::Dungeon::Entities {
class NodeBarrierWall;
}

namespace Cindral::Dungeon::Actions {

// Switches a barrier wall off and shows its model disabled.
class ActionNodeBarrierWallDisable : public Blackbox::Actions::ActionItem<Entities::NodeBarrierWall*> {
public:
    explicit ActionNodeBarrierWallDisable(Entities::NodeBarrierWall* item);

    void ManageGameEffects() override;
    void ManageSteps() override;
};

} // namespace Cindral::Dungeon::Actions
