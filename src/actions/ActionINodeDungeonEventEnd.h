#pragma once

#include "blackbox/ActionItem.h"

namespace Cindral::Dungeon::Entities {
class INodeDungeonEvent;
}

namespace Cindral::Dungeon::Actions {

// The event node is over and the mission has no event in progress any more; its steps clear the
// event dialog's rewards, show the exploration controls again and hide the dialog.
class ActionINodeDungeonEventEnd : public Blackbox::Actions::ActionItem<Entities::INodeDungeonEvent*> {
public:
    explicit ActionINodeDungeonEventEnd(Entities::INodeDungeonEvent* node);

    void ManageGameEffects() override;
    void ManageSteps() override;
};

} // namespace Cindral::Dungeon::Actions
