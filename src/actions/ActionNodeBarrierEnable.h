#pragma once

#include "blackbox/ActionItem.h"

namespace Cindral::Dungeon::Entities {
class NodeBarrier;
}

namespace Cindral::Dungeon::Actions {

// Switches a laser barrier on and shows its model enabled.
class ActionNodeBarrierEnable : public Blackbox::Actions::ActionItem<Entities::NodeBarrier*> {
public:
    explicit ActionNodeBarrierEnable(Entities::NodeBarrier* item);

    void ManageGameEffects() override;
    void ManageSteps() override;
};

} // namespace Cindral::Dungeon::Actions
