#pragma once

#include "blackbox/ActionItem.h"

namespace Cindral::Dungeon::Entities {
class INodeDungeonEvent;
}

namespace Cindral::Dungeon::Actions {

// The event node has started. Queues no steps.
class ActionINodeDungeonEventStart : public Blackbox::Actions::ActionItem<Entities::INodeDungeonEvent*> {
public:
    explicit ActionINodeDungeonEventStart(Entities::INodeDungeonEvent* node);

    void ManageGameEffects() override;
    void ManageSteps() override {}
};

} // namespace Cindral::Dungeon::Actions
