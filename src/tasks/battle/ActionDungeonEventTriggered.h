#pragma once

#include "blackbox/ActionItem.h"

namespace Cindral::Dungeon::Entities {
class INodeDungeonEvent;
}

namespace Cindral::Dungeon::Battle::Actions {

// The event node becomes the mission's event in progress, unless it is a door's. Queues no
// steps.
class ActionDungeonEventTriggered : public Blackbox::Actions::ActionItem<Entities::INodeDungeonEvent*> {
public:
    explicit ActionDungeonEventTriggered(Entities::INodeDungeonEvent* node);

    void ManageGameEffects() override;
    void ManageSteps() override {}
};

} // namespace Cindral::Dungeon::Battle::Actions
