#pragma once

#include "blackbox/ActionItem.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Entities {
class INodeDungeonEvent;
}
namespace Cindral::Dungeon::Exploration {
class DungeonEventDialogAction;
}

namespace Cindral::Dungeon::Battle::Actions {

// The event's fight is about to start: the dialog actions to run once it is won are kept by the
// mission (the list itself), at once. Queues no steps.
class ActionDungeonEventFight : public Blackbox::Actions::ActionItem<Entities::INodeDungeonEvent*> {
public:
    using ActionList = std::vector<std::shared_ptr<Exploration::DungeonEventDialogAction>>;

    ActionDungeonEventFight(Entities::INodeDungeonEvent* nodeEvent, std::shared_ptr<ActionList> actions);

    void ManageGameEffects() override;
    void ManageSteps() override {}

private:
    std::shared_ptr<ActionList> actions;
};

} // namespace Cindral::Dungeon::Battle::Actions
