#pragma once

#include "blackbox/ActionItem.h"

namespace Cindral::Dungeon::Entities {
class NodeBarrier;
}

namespace Cindral::Dungeon::Actions {

// Switches a laser barrier off and shows its model disabled.
class ActionNodeBarrierDisable : public Blackbox::Actions::ActionItem<Entities::NodeBarrier*> {
public:
    explicit ActionNodeBarrierDisable(Entities::NodeBarrier* item);

    void ManageGameEffects() override;
    void ManageSteps() override;
};

} // namespace Cindral::Dungeon::Actions
