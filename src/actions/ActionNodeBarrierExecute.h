#pragma once

#include "blackbox/ActionItem.h"

namespace Cindral::Dungeon::Entities {
class NodeBarrier;
}

namespace Cindral::Dungeon::Actions {

// Arms a laser barrier to run by itself; the turn it was first armed is kept.
class ActionNodeBarrierExecute : public Blackbox::Actions::ActionItem<Entities::NodeBarrier*> {
public:
    explicit ActionNodeBarrierExecute(Entities::NodeBarrier* item);

    void ManageGameEffects() override;
    void ManageSteps() override {}
};

} // namespace Cindral::Dungeon::Actions
