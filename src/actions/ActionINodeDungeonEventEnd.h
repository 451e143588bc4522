#pragma once

#include "blackbox/ActionItem.h"

namespace Cindral::Dungeon::Entities {
class INodeDungeonEvent;
}

namespace Cindral::Dungeon::Actions {

// The event node is over and the mission has no event in progress any more; its steps clear the reward display of the event panel (the exploration controls and the event panel itself come with the mission screens work).
// Noted as "ActionINodeDungeonEventEnd <node>".
class ActionINodeDungeonEventEnd : public Blackbox::Actions::ActionItem<Entities::INodeDungeonEvent*> {
public:
    explicit ActionINodeDungeonEventEnd(Entities::INodeDungeonEvent* node);

    void ManageGameEffects() override;
    void ManageSteps() override;
};

} // namespace Cindral::Dungeon::Actions
