#pragma once

#include "blackbox/ActionItem.h"

namespace Cindral::Dungeon::Entities {
class NodeBarrierWall;
}

namespace Cindral::Dungeon::Actions {

// Arms a barrier wall to run by itself; the turn it was first armed is kept.
class ActionNodeBarrierWallExecute : public Blackbox::Actions::ActionItem<Entities::NodeBarrierWall*> {
public:
    explicit ActionNodeBarrierWallExecute(Entities::NodeBarrierWall* item);

    void ManageGameEffects() override;
    void ManageSteps() override {}
};

} // namespace Cindral::Dungeon::Actions
