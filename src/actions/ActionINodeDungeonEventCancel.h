#pragma once

#include "blackbox/ActionItem.h"

namespace Cindral::Dungeon::Entities {
class INodeDungeonEvent;
}

namespace Cindral::Dungeon::Actions {

// The event node goes back to not started and not ended and the mission has no event in progress any more; the same steps as the end.
class ActionINodeDungeonEventCancel : public Blackbox::Actions::ActionItem<Entities::INodeDungeonEvent*> {
public:
    explicit ActionINodeDungeonEventCancel(Entities::INodeDungeonEvent* node);

    void ManageGameEffects() override;
    void ManageSteps() override;
};

} // namespace Cindral::Dungeon::Actions
