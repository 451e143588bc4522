#pragma once

#include "blackbox/Action.h"

#include <memory>

namespace Cindral::Dungeon::Entities {
class INodeDungeonEvent;
}
namespace Cindral::Dungeon::Exploration {
class DungeonEventDialog;
}

namespace Cindral::Dungeon::Battle::Actions {

// The event's current dialog becomes the given one, at once. Shown later: the story of the
// dialog's spoken lines when it has any (the window is read to its end first), then the dialog
// on the event screen and its choices. No dialog changes and queues nothing.
class ActionDungeonEventDialogShow : public Blackbox::Actions::Action {
public:
    ActionDungeonEventDialogShow(Entities::INodeDungeonEvent* nodeDungeonEvent,
                                 std::shared_ptr<Exploration::DungeonEventDialog> dungeonEventDialog, bool isVictoryAction);

    void ManageGameEffects() override;
    void ManageSteps() override;

private:
    Entities::INodeDungeonEvent* nodeDungeonEvent;
    std::shared_ptr<Exploration::DungeonEventDialog> dungeonEventDialog;
    bool isVictoryAction;
};

} // namespace Cindral::Dungeon::Battle::Actions
