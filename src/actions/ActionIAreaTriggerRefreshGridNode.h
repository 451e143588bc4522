#pragma once

#include "blackbox/ActionItem.h"

namespace Cindral::Dungeon::Entities {
class IAreaTrigger;
}

namespace Cindral::Dungeon::Actions {

// Rebuilds a zone's cell list where it stands now, blocked cells included. Nothing is shown.
class ActionIAreaTriggerRefreshGridNode : public Blackbox::Actions::ActionItem<Entities::IAreaTrigger*> {
public:
    explicit ActionIAreaTriggerRefreshGridNode(Entities::IAreaTrigger* zone) : ActionItem(zone) {}

    Entities::IAreaTrigger* GetAreaTrigger() const { return item; }

    void ManageGameEffects() override;
    void ManageSteps() override {}
};

} // namespace Cindral::Dungeon::Actions
